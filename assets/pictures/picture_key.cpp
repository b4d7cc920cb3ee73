// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_key.h"

QRgb KeyColour(const QImage& picture) {
  // Made opaque because LeaveOutKey compares the key with pixels whose alpha is forced the same
  // way.
  return picture.depth() == 1 ? qRgb(255, 255, 255) : picture.pixel(0, picture.height() - 1) | 0xFF000000u;
}

QImage LeaveOutKey(const QImage& picture, QRgb key) {
  // Unpremultiplied while comparing: premultiplying first would darken half-transparent pixels,
  // and they would no longer match the key.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ReadyToDraw(const QImage& picture) {
  const QImage::Format format =
      picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  // A picture already in the right format is returned without conversion.
  return picture.format() == format ? picture : picture.convertToFormat(format);
}
