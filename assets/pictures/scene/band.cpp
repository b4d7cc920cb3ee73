// SPDX-License-Identifier: GPL-3.0-or-later
#include "band.h"

#include "assets/pictures/lettering.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Top-left corners of the minimise and close boxes.
constexpr QPoint ButtonBoxes[] = {{609, 59}, {633, 59}};
constexpr int BoxSize = 16;

// Square and unsmoothed: the shell lays its 16 x 16 glyphs exactly over them.
void PaintBox(QPainter& painter, QPoint corner) {
  painter.fillRect(QRect(corner, QSize(BoxSize, BoxSize)), QColor(255, 255, 255));
  painter.fillRect(QRect(corner + QPoint(1, 1), QSize(BoxSize - 2, BoxSize - 2)), QColor(8, 18, 58));
}

}  // namespace

void PaintBand(QImage& image, const QPolygon& outline, const QPolygon& band) {
  QPainterPath planet;
  planet.setFillRule(Qt::OddEvenFill);
  planet.addPolygon(outline);
  planet.closeSubpath();
  QPainterPath strip;
  strip.setFillRule(Qt::OddEvenFill);
  strip.addPolygon(band);
  strip.closeSubpath();

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(planet);

  const QRectF area = band.boundingRect();
  QLinearGradient blue(0, area.top(), 0, area.bottom());
  blue.setColorAt(0.0, QColor(118, 170, 245));
  blue.setColorAt(0.25, QColor(44, 104, 214));
  blue.setColorAt(0.7, QColor(20, 60, 160));
  blue.setColorAt(1.0, QColor(10, 32, 100));
  painter.setPen(Qt::NoPen);
  painter.setBrush(blue);
  painter.drawPath(strip);
  // A sheen fading out to the right, like light along a polished strip.
  QLinearGradient sheen(area.left(), 0, area.right(), 0);
  sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
  sheen.setColorAt(0.5, QColor(255, 255, 255, 12));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(sheen);
  painter.drawPath(strip);
  // The strip's lower edge: a dark line with a faint light one under it.
  painter.setPen(QPen(QColor(4, 14, 48), 1.0));
  painter.drawLine(QPointF(area.left(), area.bottom() - 0.5), QPointF(area.right(), area.bottom() - 0.5));
  painter.setPen(QPen(QColor(140, 180, 255, 90), 1.0));
  painter.drawLine(QPointF(area.left(), area.bottom() + 0.5), QPointF(area.right(), area.bottom() + 0.5));

  const QFont title = Lettering(17);
  const QPointF baseline(152.0, 71.0);
  QPainterPath text;
  text.addText(baseline, title, QStringLiteral("Trebolanda"));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 10, 40, 160));
  painter.drawPath(text.translated(1.0, 1.0));
  QLinearGradient gold(0, baseline.y() - 13, 0, baseline.y());
  gold.setColorAt(0.0, QColor(255, 244, 190));
  gold.setColorAt(1.0, QColor(240, 190, 70));
  painter.setBrush(gold);
  painter.drawPath(text);
  painter.setClipping(false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const QPoint corner : ButtonBoxes) PaintBox(painter, corner);
}
