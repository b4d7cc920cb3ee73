// SPDX-License-Identifier: GPL-3.0-or-later
// The blue caption band along the planet's top edge: the window's title bar,
// with the game's name and the frames the shell puts its two buttons in.
#pragma once

#include <QImage>
#include <QPolygon>

void PaintBand(QImage& image, const QPolygon& outline, const QPolygon& band);
