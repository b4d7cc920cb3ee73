// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving out a picture's key colour: what a transparent picture control
// does to every picture it shows, and what the build does once to the stored
// card back.
#pragma once

#include <QImage>

// The key of a bitmap as given: white for a two-colour one, else the colour
// of its bottom-left pixel.
QRgb KeyColour(const QImage& picture);

// The picture ready to draw (premultiplied), every pixel of exactly the key
// colour left out.
QImage LeaveOutKey(const QImage& picture, QRgb key);

// The format a picture is drawn in: what the screen's pixmaps hold.
QImage ReadyToDraw(const QImage& picture);
