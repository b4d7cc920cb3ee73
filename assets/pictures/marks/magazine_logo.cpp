// SPDX-License-Identifier: GPL-3.0-or-later
#include "magazine_logo.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/lettering.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

QImage MakeMagazineLogo(int scale) {
  QImage logo = Canvas(111, 39, scale);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient red(0, 0, 0, 28);
  red.setColorAt(0.0, QColor(214, 40, 44));
  red.setColorAt(1.0, QColor(150, 16, 26));
  painter.fillRect(QRect(0, 0, 111, 28), red);
  painter.fillRect(QRect(0, 28, 111, 11), QColor(255, 206, 40));

  // The title in white, slanted forward for speed, with a comet tail behind it.
  QPainterPath title;
  title.addText(0, 0, Lettering(17), QStringLiteral("BAJTOLOT"));
  // The shear moves each point by -0.18 times its y. Letters rise to negative y from the baseline,
  // so a point 10 up shifts 1.8 to the right.
  title = QTransform().shear(-0.18, 0).map(title);
  // Centred only after slanting, since that changes the bounds; 14 is the middle of the red band.
  title.translate(QPointF(61.0, 14.0) - title.boundingRect().center());
  for (int i = 0; i < 3; ++i) {
    // Lower bars are shorter and fainter: widths 10, 7 and 4 with alphas 200, 150 and 100.
    painter.fillRect(QRectF(2, 8 + i * 5, 10 - i * 3, 2), QColor(255, 220, 120, 200 - i * 50));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 0, 10));
  painter.drawPath(title.translated(1, 1));
  painter.setBrush(Qt::white);
  painter.drawPath(title);

  QPainterPath strap;
  QFont small = Lettering(8);
  small.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  strap.addText(0, 0, small, QStringLiteral("MAGAZYN GIER"));
  // The yellow band starts at 28 and is 11 high, so its middle is at 33.5.
  strap.translate(QPointF(55.5, 33.5) - strap.boundingRect().center());
  painter.setBrush(QColor(60, 10, 14));
  painter.drawPath(strap);
  return logo;
}
