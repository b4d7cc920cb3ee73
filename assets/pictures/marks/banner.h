// SPDX-License-Identifier: GPL-3.0-or-later
// The banner laid over the table during a duel (two equal cards met).
#pragma once

#include <QImage>

QImage MakeBanner(int scale);
