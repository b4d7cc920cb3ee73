// SPDX-License-Identifier: GPL-3.0-or-later
// The shape every card picture shares: its size and its rounded corners,
// which are cut off in the key colour so the table shows through them.
#pragma once

#include <QImage>
#include <QPainterPath>

#include "assets/pictures/canvas.h"

inline constexpr int CardWidth = 111;
inline constexpr int CardHeight = 152;

// The card's rounded outline, for drawing borders that follow the cut corners.
QPainterPath CardOutline(double inset);

// A card's canvas, blank.
inline QImage CardCanvas(int scale) { return Canvas(CardWidth, CardHeight, scale); }

// Keys the twelve pixels of each corner (and nothing else) once drawing is done.
void CutCardCorners(QImage& card);
