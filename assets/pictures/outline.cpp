/*
 * Turns a region's text into a polygon and fills a polygon into an 8-bit mask by way of QRegion,
 * so edges fall on whole pixels with no grey between.
 */
#include "outline.h"

#include "region.h"

#include <QRegion>

QPolygon RegionPolygon(std::string_view text) {
  QPolygon polygon;
  for (const TPoint& point : ParseRegion(text)) polygon << QPoint(point.X, point.Y);
  return polygon;
}

QImage InsideMask(const QPolygon& polygon, QSize size) {
  QImage mask(size, QImage::Format_Grayscale8);
  mask.fill(0);
  for (const QRect& rect : QRegion(polygon, Qt::OddEvenFill)) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        // The polygon may reach past the mask; that part is dropped.
        if (mask.rect().contains(x, y)) mask.scanLine(y)[x] = 255;
      }
    }
  }
  return mask;
}
