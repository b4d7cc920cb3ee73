// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include "assets/pictures/cards/suit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace {

// Drawn on a 32-unit grid; the outlines are thick enough to survive 32 pixels.
void DrawPlanet(QPainter& painter) {
  // The light sits up and left of the disc's centre (16, 15). The far rim is about 21.8 units from
  // it, past the radius of 20, so it stays at the darkest colour.
  QRadialGradient body(QPointF(11, 9), 20);
  body.setColorAt(0.0, QColor(176, 160, 236));
  body.setColorAt(0.55, QColor(92, 70, 170));
  body.setColorAt(1.0, QColor(30, 20, 70));
  painter.setPen(QPen(QColor(18, 12, 40), 1.0));
  painter.setBrush(body);
  painter.drawEllipse(QPointF(16, 15), 14, 14);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 44, 120));
  painter.drawEllipse(QPointF(9.5, 9), 3, 2.2);
  painter.drawEllipse(QPointF(22, 6.5), 2, 1.5);
}

void DrawCard(QPainter& painter, QPointF centre, double angle, bool face) {
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  // Centred on the origin, so the rotation above turns the card about its own middle.
  const QRectF card(-6, -8.5, 12, 17);
  painter.setPen(QPen(QColor(40, 24, 16), 1.0));
  if (face) {
    painter.setBrush(QColor(252, 250, 244));
    painter.drawRoundedRect(card, 1.5, 1.5);
    DrawPip(painter, Suit::Hearts, QPointF(0, 0.5), 8.5);
  } else {
    QLinearGradient orange(card.topLeft(), card.bottomRight());
    orange.setColorAt(0.0, QColor(255, 160, 60));
    orange.setColorAt(1.0, QColor(216, 90, 14));
    painter.setBrush(orange);
    painter.drawRoundedRect(card, 1.5, 1.5);
    painter.setPen(QPen(QColor(255, 220, 170), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(card.adjusted(2.2, 2.2, -2.2, -2.2));
  }
  painter.restore();
}

// The design on any device, `size` units square.
void DrawIcon(QPaintDevice& device, int size) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  // Pen widths scale too: a 1.0 outline is half a pixel at size 16 and 16 pixels at 512.
  painter.scale(size / 32.0, size / 32.0);
  DrawPlanet(painter);
  // Painting order is depth: the 12-unit-wide cards stand 9 apart, so the face drawn second
  // overlaps the back.
  DrawCard(painter, QPointF(11.5, 19.5), -20, false);
  DrawCard(painter, QPointF(20.5, 19.5), 18, true);
}

}  // namespace

QImage MakeIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, and the design leaves its corners unpainted.
  icon.fill(Qt::transparent);
  DrawIcon(icon, size);
  return icon;
}

void SaveIconSvg(const QString& path) {
  constexpr int size = 256;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(size, size));
  // Matching the size keeps one painter unit to one SVG unit, so the 32-unit grid is drawn 8 times
  // enlarged.
  svg.setViewBox(QRect(0, 0, size, size));
  svg.setTitle(QStringLiteral("wojna"));
  DrawIcon(svg, size);
}
