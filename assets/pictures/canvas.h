// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are drawn in picture units on a canvas of `scale` pixels a unit:
// 1 for the pictures every screen uses, 2 for sharp ones on doubled screens.
// Painters scale by themselves; painting pixel by pixel asks for the scale.
#pragma once

#include <QImage>

inline QImage Canvas(int width, int height, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  return image;
}

inline int ScaleOf(const QImage& image) { return static_cast<int>(image.devicePixelRatio()); }
