// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 x 16 glyphs of the caption band's minimise and close buttons,
// set pixel by pixel: at this size antialiasing would only blur them.
#pragma once

#include <QImage>

QImage MakeMinimiseGlyph();
QImage MakeCloseGlyph();
