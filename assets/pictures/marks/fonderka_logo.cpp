// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonderka_logo.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/lettering.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Paints the glow, then the drop, then the pot, each over the last. The pen and brush set before
// the inner save are left changed for the caller.
void DrawCrucible(QPainter& painter) {
  // The molten drop falling from the lip, with its glow.
  QRadialGradient glow(QPointF(68, 27), 14);
  glow.setColorAt(0.0, QColor(255, 170, 60, 150));
  // Alpha reaches 0 at radius 14, the same as the ellipse's, so the glow fades out without a
  // visible rim.
  glow.setColorAt(1.0, QColor(255, 120, 20, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(68, 27), 14, 14);
  QPainterPath drop;
  drop.moveTo(68, 19);
  drop.cubicTo(70, 24, 72.5, 27, 72.5, 29.5);
  drop.cubicTo(72.5, 32.5, 70.5, 34, 68, 34);
  drop.cubicTo(65.5, 34, 63.5, 32.5, 63.5, 29.5);
  drop.cubicTo(63.5, 27, 66, 24, 68, 19);
  QLinearGradient molten(0, 19, 0, 34);
  molten.setColorAt(0.0, QColor(255, 240, 150));
  molten.setColorAt(1.0, QColor(255, 120, 20));
  painter.setBrush(molten);
  painter.drawPath(drop);

  // The crucible, tipped towards the drop.
  painter.save();
  painter.translate(56, 14);
  // Turning after the move tips the pot about its own centre. The 28 degrees are clockwise and
  // bring its upper right corner from (10, -7) to about (68.1, 12.5), straight above the drop's
  // point at (68, 19).
  painter.rotate(28);
  QPainterPath pot;
  pot.moveTo(-10, -7);
  pot.lineTo(10, -7);
  pot.lineTo(7, 7);
  pot.quadTo(0, 10, -7, 7);
  pot.closeSubpath();
  QLinearGradient iron(-10, 0, 10, 0);
  iron.setColorAt(0.0, QColor(120, 124, 136));
  iron.setColorAt(0.5, QColor(210, 214, 224));
  iron.setColorAt(1.0, QColor(90, 94, 106));
  painter.setPen(QPen(QColor(20, 20, 26), 1.0));
  painter.setBrush(iron);
  painter.drawPath(pot);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 180, 60));
  // Still in the tipped coordinates: it spans y -8 to -5 and so covers the pot's top edge at -7.
  painter.drawRoundedRect(QRectF(-9, -8, 18, 3), 1.5, 1.5);
  painter.restore();
}

}  // namespace

QImage MakeFonderkaLogo(int scale) {
  constexpr int Width = 128, Height = 64;
  QImage logo = Canvas(Width, Height, scale);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient soot(0, 0, 0, Height);
  soot.setColorAt(0.0, QColor(34, 30, 32));
  soot.setColorAt(1.0, QColor(14, 12, 14));
  painter.fillRect(QRect(0, 0, Width, Height), soot);
  DrawCrucible(painter);

  QPainterPath name;
  name.addText(0, 0, Lettering(20), QStringLiteral("Fonderka"));
  const QRectF box = name.boundingRect();
  // The text was laid out from the origin, so it is shifted by its outline's centre to sit at
  // mid-width, 49 down.
  name.translate(QPointF(Width / 2.0, 49.0) - box.center());
  QLinearGradient steel(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
  steel.setColorAt(0.0, QColor(250, 250, 255));
  steel.setColorAt(1.0, QColor(170, 176, 190));
  painter.setPen(Qt::NoPen);
  painter.setBrush(steel);
  painter.drawPath(name);
  // A thin ember line under the name.
  painter.setPen(QPen(QColor(255, 130, 30), 1.0));
  // Only the width of box is used, which the shift did not alter. The line stops two units short
  // of the name at each end: a name 90 wide gives 21 to 107.
  painter.drawLine(QPointF(box.width() / -2.0 + 64 + 2, 59.5), QPointF(64 + box.width() / 2.0 - 2, 59.5));
  return logo;
}
