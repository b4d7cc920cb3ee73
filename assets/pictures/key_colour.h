// SPDX-License-Identifier: GPL-3.0-or-later
// The colour the game treats as "no picture here": window parts and card
// corners in it are not shown.
#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

inline constexpr QRgb KeyColour = qRgb(255, 0, 180);

// Paints every pixel for which `outside` holds in the key colour, and moves
// any other pixel that happens to be the key colour one step off it, so that
// antialiased drawing can never punch a stray hole into the picture.
void KeyOutside(QImage& image, const std::function<bool(int x, int y)>& outside);
