// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

namespace {

constexpr int Size = 16;
// The two add up to Size - 1, which centres the mark; change one and the other must change too.
constexpr int Low = 3, High = 12;  // the mark's extent inside the frame

QImage FramedBox() {
  QImage glyph(Size, Size, QImage::Format_RGB32);
  glyph.fill(Qt::black);
  for (int i = 0; i < Size; ++i) {
    glyph.setPixel(i, 0, qRgb(255, 255, 255));
    glyph.setPixel(i, Size - 1, qRgb(255, 255, 255));
    glyph.setPixel(0, i, qRgb(255, 255, 255));
    glyph.setPixel(Size - 1, i, qRgb(255, 255, 255));
  }
  return glyph;
}

}  // namespace

QImage MakeMinimiseGlyph() {
  QImage glyph = FramedBox();
  // The bar lies on the lowest row of the mark's area and is ten pixels long.
  for (int x = Low; x <= High; ++x) glyph.setPixel(x, High, qRgb(255, 255, 255));
  return glyph;
}

QImage MakeCloseGlyph() {
  QImage glyph = FramedBox();
  for (int i = Low; i <= High; ++i) {
    glyph.setPixel(i, i, qRgb(255, 255, 255));
    // The mirrored diagonal: i = 3 sets (12, 3) and i = 12 sets (3, 12).
    glyph.setPixel(Size - 1 - i, i, qRgb(255, 255, 255));
  }
  return glyph;
}
