/*
 * Paints three small gold ornaments from fixed vector outlines. Each drawing function saves the
 * painter, moves the origin to the given centre, draws in small coordinates around it with y
 * growing downwards, and restores the painter, so the caller's pen, brush and transform survive.
 * They share one ink colour and one vertical gold gradient, whose ends are given in those local
 * coordinates. Shapes are painted back to front, so the stones and hilts must follow the metal
 * they sit on.
 */
#include "emblems.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

const QColor Ink(70, 44, 10);

QBrush Gold(double top, double bottom) {
  QLinearGradient gold(0, top, 0, bottom);
  gold.setColorAt(0.0, QColor(255, 232, 140));
  gold.setColorAt(1.0, QColor(205, 140, 30));
  return gold;
}

}  // namespace

void DrawCrown(QPainter& painter, QPointF centre) {
  painter.save();
  painter.translate(centre);
  QPainterPath crown;
  crown.moveTo(-14, 9);
  crown.lineTo(-15, -6);
  crown.lineTo(-8, 1);
  crown.lineTo(-4, -9);
  crown.lineTo(0, 0);
  crown.lineTo(4, -9);
  crown.lineTo(8, 1);
  crown.lineTo(15, -6);
  crown.lineTo(14, 9);
  crown.closeSubpath();
  painter.setPen(QPen(Ink, 1.0));
  painter.setBrush(Gold(-9, 9));
  painter.drawPath(crown);
  // The ink pen set for the outline stays in force for this line and for the pearls and stone
  // below.
  painter.drawLine(QPointF(-14, 5), QPointF(14, 5));
  painter.setBrush(QColor(255, 246, 220));
  // Each pearl is centred 1.5 above a spike's tip, as -10.5 is to -9; move the tips and these must
  // follow.
  for (const QPointF tip : {QPointF(-15, -7.5), QPointF(-4, -10.5), QPointF(4, -10.5), QPointF(15, -7.5)}) {
    painter.drawEllipse(tip, 1.8, 1.8);
  }
  painter.setBrush(QColor(30, 150, 90));  // an emerald: red would blur the suit colours
  painter.drawEllipse(QPointF(0, 5.5), 2.2, 2.2);
  painter.restore();
}

void DrawTiara(QPainter& painter, QPointF centre) {
  painter.save();
  painter.translate(centre);
  QPainterPath tiara;
  tiara.moveTo(-14, 8);
  tiara.cubicTo(-14, -1, -9, -4, -7, 0);
  tiara.cubicTo(-5, -9, 5, -9, 7, 0);
  tiara.cubicTo(9, -4, 14, -1, 14, 8);
  // The control point at y 4 bows the lower edge upwards, to y 6 in the middle.
  tiara.quadTo(0, 4, -14, 8);
  tiara.closeSubpath();
  painter.setPen(QPen(Ink, 1.0));
  painter.setBrush(Gold(-8, 8));
  painter.drawPath(tiara);
  painter.setBrush(QColor(255, 250, 235));
  for (const QPointF pearl : {QPointF(-10, 4), QPointF(-5, 2.5), QPointF(5, 2.5), QPointF(10, 4)}) {
    painter.drawEllipse(pearl, 1.4, 1.4);
  }
  painter.setBrush(QColor(60, 110, 210));
  painter.drawEllipse(QPointF(0, -1.5), 2.6, 3.2);
  painter.restore();
}

void DrawSwords(QPainter& painter, QPointF centre) {
  painter.save();
  painter.translate(centre);
  for (const double angle : {-40.0, 40.0}) {
    // The inner save and restore undo each turn. Without them the second sword would turn from -40
    // by 40 and stand upright instead of crossing the first.
    painter.save();
    painter.rotate(angle);
    QPainterPath blade;
    blade.moveTo(-1.6, 5);
    blade.lineTo(-1.6, -11);
    blade.lineTo(0, -14);
    blade.lineTo(1.6, -11);
    blade.lineTo(1.6, 5);
    blade.closeSubpath();
    // Runs across the blade in the turned coordinates, so the light edge follows the sword's
    // angle.
    QLinearGradient steel(-2, 0, 2, 0);
    steel.setColorAt(0.0, QColor(250, 250, 255));
    steel.setColorAt(1.0, QColor(150, 160, 180));
    painter.setPen(QPen(QColor(50, 55, 70), 0.8));
    painter.setBrush(steel);
    painter.drawPath(blade);
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(Gold(5, 12));
    painter.drawRoundedRect(QRectF(-5, 5, 10, 2.2), 1, 1);
    painter.drawRect(QRectF(-1.1, 7.2, 2.2, 4.5));
    painter.drawEllipse(QPointF(0, 12.6), 1.6, 1.6);
    painter.restore();
  }
  painter.restore();
}
