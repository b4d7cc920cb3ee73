// SPDX-License-Identifier: GPL-3.0-or-later
#include "outline.h"

#include "base/region.h"

#include <QRegion>

QPolygon RegionPolygon(std::string_view text) {
  QPolygon polygon;
  for (const TPoint& point : ParseRegion(text)) polygon << QPoint(point.X, point.Y);
  return polygon;
}

QImage InsideMask(const QPolygon& polygon, QSize size, int scale) {
  QImage mask(size * scale, QImage::Format_Grayscale8);
  mask.fill(0);
  for (const QRect& rect : QRegion(polygon, Qt::OddEvenFill)) {
    // QRect's bottom is inclusive, hence the + 1: at scale 2, row 5 fills mask rows 10 to (5 + 1)
    // * 2 - 1 = 11. Columns work the same way.
    for (int y = rect.top() * scale; y <= (rect.bottom() + 1) * scale - 1; ++y) {
      for (int x = rect.left() * scale; x <= (rect.right() + 1) * scale - 1; ++x) {
        // Guards the write where the polygon reaches past the mask.
        if (mask.rect().contains(x, y)) mask.scanLine(y)[x] = 255;
      }
    }
  }
  return mask;
}
