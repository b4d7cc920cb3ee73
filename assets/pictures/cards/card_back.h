// SPDX-License-Identifier: GPL-3.0-or-later
// The back shown on both decks: orange with a fine light grid.
#pragma once

#include <QImage>

QImage MakeCardBack(int scale);
