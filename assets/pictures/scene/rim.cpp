// SPDX-License-Identifier: GPL-3.0-or-later
#include "rim.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/colour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Reach = 18.0;  // how far inwards the edge shading goes

// Projects the point onto the line and clamps to the segment's ends. If both ends coincide, 0 / 0
// gives a NaN, which std::min in PaintRim discards because the running minimum is its first
// argument.
double DistanceToSegment(double px, double py, QPointF a, QPointF b) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double t = std::clamp(((px - a.x()) * dx + (py - a.y()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - a.x() - t * dx, py - a.y() - t * dy);
}

}  // namespace

void PaintRim(QImage& image, const QPolygon& outline, const QImage& inside) {
  const int scale = ScaleOf(image);
  const QRect bounds(outline.boundingRect().topLeft() * scale, outline.boundingRect().size() * scale);
  const Colour glow{150, 175, 255};
  for (int row = bounds.top(); row <= bounds.bottom(); ++row) {
    for (int column = bounds.left(); column <= bounds.right(); ++column) {
      // The bounds test comes first, as it guards the mask read.
      if (!image.rect().contains(column, row) || inside.constScanLine(row)[column] == 0) continue;
      // The pixel's centre in outline units, so the rim is equally wide at any scale: column 11 at
      // scale 2 gives 5.75.
      const double x = (column + 0.5) / scale, y = (row + 0.5) / scale;
      double d = std::numeric_limits<double>::max();
      for (int i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point back to the first.
        d = std::min(d, DistanceToSegment(x, y, outline[i], outline[(i + 1) % outline.size()]));
      }
      if (d > Reach) continue;
      Colour c = FromRgb(image.pixel(column, row));
      // Shade deepening towards the edge, then a thin atmosphere line on it.
      c = Scale(c, 1.0 - 0.55 * std::pow(1.0 - d / Reach, 2.0));
      // On the edge itself the glow's share is 0.75 + 0.18 = 0.93; at 4 units the thin line is
      // gone and about 0.07 remains.
      c = Mix(c, glow, 0.75 * std::exp(-std::pow(d / 1.3, 2.0)) + 0.18 * std::exp(-d / 4.0));
      image.setPixel(column, row, ToRgb(c));
    }
  }
}
