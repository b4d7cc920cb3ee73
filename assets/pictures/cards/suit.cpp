// SPDX-License-Identifier: GPL-3.0-or-later
#include "suit.h"

#include <QTransform>

namespace {

// A heart with its point at the bottom; the spade is built on it upside down.
QPainterPath Heart() {
  QPainterPath path;
  path.moveTo(0.0, 0.46);
  path.cubicTo(-0.12, 0.32, -0.5, 0.1, -0.5, -0.16);
  path.cubicTo(-0.5, -0.36, -0.36, -0.46, -0.24, -0.46);
  path.cubicTo(-0.12, -0.46, -0.03, -0.38, 0.0, -0.28);
  path.cubicTo(0.03, -0.38, 0.12, -0.46, 0.24, -0.46);
  path.cubicTo(0.36, -0.46, 0.5, -0.36, 0.5, -0.16);
  path.cubicTo(0.5, 0.1, 0.12, 0.32, 0.0, 0.46);
  path.closeSubpath();
  return path;
}

// Built large and scaled down: joining paths flattens their curves into
// straight pieces, too coarse at one unit to show on a large pip.
QPainterPath Spade() {
  constexpr double Large = 1000.0;
  QPainterPath body = QTransform().scale(Large, Large).translate(0.0, -0.08).scale(1.0, -0.9).map(Heart());
  QPainterPath stem;
  stem.moveTo(-0.03, 0.1);
  stem.quadTo(-0.02, 0.36, -0.2, 0.5);
  stem.lineTo(0.2, 0.5);
  stem.quadTo(0.02, 0.36, 0.03, 0.1);
  stem.closeSubpath();
  return QTransform().scale(1 / Large, 1 / Large).map(body.united(QTransform().scale(Large, Large).map(stem)));
}

}  // namespace

QPainterPath SuitShape(Suit suit) { return suit == Suit::Hearts ? Heart() : Spade(); }

QColor SuitColour(Suit suit) { return suit == Suit::Hearts ? QColor(204, 22, 38) : QColor(20, 20, 28); }

void DrawPip(QPainter& painter, Suit suit, QPointF centre, double size, bool upsideDown) {
  painter.save();
  painter.translate(centre);
  painter.scale(size, upsideDown ? -size : size);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColour(suit));
  painter.drawPath(SuitShape(suit));
  painter.restore();
}
