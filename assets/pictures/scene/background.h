// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's picture: a planet landscape under a starry sky, cut to
// the window outline, with the caption band on its top edge.
#pragma once

#include <QImage>

QImage MakeBackground(int scale);
