// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_colour.h"

void KeyOutside(QImage& image, const std::function<bool(int x, int y)>& outside) {
  // Red is one lower than in KeyColour. The comparison below ignores alpha, so a matching pixel is
  // moved whatever its alpha.
  const QRgb nearKey = qRgb(254, 0, 180);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (outside(x, y)) {
        image.setPixel(x, y, KeyColour);
      } else if ((image.pixel(x, y) & RGB_MASK) == (KeyColour & RGB_MASK)) {
        image.setPixel(x, y, nearKey);
      }
    }
  }
}
