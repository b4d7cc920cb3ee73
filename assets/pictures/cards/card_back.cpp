// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_back.h"

#include "card_shape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int Margin = 6;   // cream border round the patterned field
constexpr int GridStep = 4;

// The game's planet in a cream oval at the centre of the back.
void DrawMedallion(QPainter& painter, QPointF centre) {
  // Works in coordinates centred on the medallion; the restore at the end undoes both the shift
  // and the tilt.
  painter.save();
  painter.translate(centre);
  painter.setPen(QPen(QColor(150, 62, 8), 1.5));
  painter.setBrush(QColor(255, 232, 190));
  painter.drawEllipse(QPointF(), 19, 25);
  painter.setPen(QPen(QColor(236, 120, 30), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(), 16, 22);
  painter.rotate(-20);
  const QRectF ring(-17, -4.5, 34, 9);
  painter.setPen(QPen(QColor(170, 70, 10), 1.6));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
  // the ring's upper half. It is drawn before the planet, which hides its middle.
  painter.drawArc(ring, 0, 180 * 16);
  QRadialGradient body(QPointF(-3, -4), 12);
  body.setColorAt(0.0, QColor(255, 190, 110));
  body.setColorAt(1.0, QColor(200, 80, 12));
  painter.setPen(QPen(QColor(150, 62, 8), 1.0));
  painter.setBrush(body);
  painter.drawEllipse(QPointF(), 9, 9);
  painter.setPen(QPen(QColor(170, 70, 10), 1.6));
  painter.setBrush(Qt::NoBrush);
  // The lower half comes after the planet and so passes in front of it.
  painter.drawArc(ring, 180 * 16, 180 * 16);
  painter.restore();
}

}  // namespace

QImage MakeCardBack(int scale) {
  QImage card = CardCanvas(scale);
  card.fill(QColor(150, 70, 14));
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 56, 12), 1.0));
  painter.setBrush(QColor(255, 236, 200));
  painter.drawPath(CardOutline(0.5));

  // A 99 x 140 field starting at (6, 6).
  const QRect field(Margin, Margin, CardWidth - 2 * Margin, CardHeight - 2 * Margin);
  QLinearGradient orange(field.topLeft(), field.bottomRight());
  orange.setColorAt(0.0, QColor(250, 146, 44));
  orange.setColorAt(1.0, QColor(214, 92, 14));
  painter.setPen(Qt::NoPen);
  painter.setBrush(orange);
  painter.drawRoundedRect(field, 3, 3);

  // The grid's lines are whole pixels wide, one a picture unit, so they stay sharp.
  painter.setClipRect(field.adjusted(1, 1, -1, -1));
  const QColor line(255, 200, 140, 150);
  // QRect::right() is the last column inside, 104 here, so the lines run from x = 10 to 102 and
  // none falls on the field's edge.
  for (int x = field.left() + GridStep; x < field.right(); x += GridStep) {
    painter.fillRect(QRect(x, field.top(), 1, field.height()), line);
  }
  for (int y = field.top() + GridStep; y < field.bottom(); y += GridStep) {
    painter.fillRect(QRect(field.left(), y, field.width(), 1), line);
  }
  // The edge lines below reach into the outermost unit that the clip shuts out, so it has to go
  // first.
  painter.setClipping(false);

  // A soft light in the middle and a darker inset edge give the field depth.
  QRadialGradient light(field.center(), field.height() * 0.6);
  // Both stops share one colour and only the opacity drops, from 70 to 0, so the light fades
  // without changing hue.
  light.setColorAt(0.0, QColor(255, 240, 200, 70));
  light.setColorAt(1.0, QColor(255, 240, 200, 0));
  painter.setBrush(light);
  painter.drawRoundedRect(field, 3, 3);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(150, 62, 8), 1.0));
  // Insetting by half a unit puts the one-unit pen wholly inside the field, covering 6 to 7 on the
  // left edge.
  painter.drawRoundedRect(QRectF(field).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.setPen(QPen(QColor(255, 226, 180), 1.0));
  painter.drawRoundedRect(QRectF(field).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
  // QRect::center() gives whole numbers, (55, 75) here; the added half brings x to 55.5, the
  // middle of the 111-unit width.
  DrawMedallion(painter, QPointF(field.center()) + QPointF(0.5, 0.5));
  // CutCardCorners changes the image itself, so painting has to be finished by then.
  painter.end();
  CutCardCorners(card);
  return card;
}
