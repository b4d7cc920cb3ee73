// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/lettering.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Width = 240, Height = 40;

}  // namespace

QImage MakeBanner(int scale) {
  QImage banner = Canvas(Width, Height, scale);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient night(0, 0, 0, Height);
  night.setColorAt(0.0, QColor(40, 26, 58));
  night.setColorAt(0.5, QColor(16, 10, 28));
  night.setColorAt(1.0, QColor(30, 18, 44));
  painter.fillRect(QRect(0, 0, Width, Height), night);

  // A thin gold frame inset from the edge, with a darker line just inside it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(210, 160, 60), 1.0));
  // The half-unit offset puts a one-unit pen exactly between 2 and 3, so the line stays crisp
  // under antialiasing. The darker one fills 4 to 5, leaving a unit of background between them.
  painter.drawRect(QRectF(2.5, 2.5, Width - 5, Height - 5));
  painter.setPen(QPen(QColor(90, 60, 20), 1.0));
  painter.drawRect(QRectF(4.5, 4.5, Width - 9, Height - 9));
  // Small diamonds mark the ends of the word.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 180, 70));
  for (const double x : {20.0, Width - 20.0}) {
    const QPointF c(x, Height / 2.0);
    painter.drawPolygon(QPolygonF({c + QPointF(0, -5), c + QPointF(5, 0), c + QPointF(0, 5), c + QPointF(-5, 0)}));
  }

  QFont font = Lettering(22);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
  // Taking the word as an outline lets a gradient fill it, and lets it be centred by its visible
  // shape rather than by the font's advance, which would count the spacing after the last letter.
  QPainterPath word;
  word.addText(0, 0, font, QStringLiteral("POJEDYNEK"));
  const QRectF box = word.boundingRect();
  word.translate(QPointF(Width / 2.0, Height / 2.0) - box.center());
  painter.setBrush(QColor(0, 0, 0, 170));
  // The shadow has to be painted before the gold letters, or it would cover them.
  painter.drawPath(word.translated(1.0, 1.5));
  // Measured again because box still holds the position before the word was moved.
  QLinearGradient gold(0, word.boundingRect().top(), 0, word.boundingRect().bottom());
  gold.setColorAt(0.0, QColor(255, 242, 170));
  gold.setColorAt(0.5, QColor(236, 184, 60));
  gold.setColorAt(1.0, QColor(178, 118, 24));
  painter.setBrush(gold);
  painter.drawPath(word);
  return banner;
}
