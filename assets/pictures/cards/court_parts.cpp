// SPDX-License-Identifier: GPL-3.0-or-later
#include "court_parts.h"

#include <QLinearGradient>

namespace {

// The base runs along y 1, one unit past the middle line at 0, so its 0.6 wide ink edge falls
// wholly below the half figure.
QPainterPath Shoulders() {
  QPainterPath path;
  path.moveTo(-5.5, -20);
  path.cubicTo(-12, -18.5, -21, -18, -25, -14);
  path.cubicTo(-27.5, -11.5, -28.5, -7, -28.5, 1);
  path.lineTo(28.5, 1);
  path.cubicTo(28.5, -7, 27.5, -11.5, 25, -14);
  path.cubicTo(22, -17.5, 12, -18.5, 5.5, -20);
  path.closeSubpath();
  return path;
}

}  // namespace

// Only Hearts is tested, so another suit takes the second palette; likewise a court that is
// neither King nor Queen takes the last hair colour.
Dress DressOf(Suit suit, Court court) {
  Dress dress;
  if (suit == Suit::Hearts) {
    dress.cloth = QColor(206, 30, 46);
    dress.clothShade = QColor(122, 12, 26);
    dress.trim = QColor(246, 204, 92);
    dress.trimShade = QColor(172, 114, 30);
    dress.jewel = QColor(214, 34, 56);
    dress.hair = court == Court::King ? QColor(238, 234, 226) : court == Court::Queen ? QColor(228, 178, 86) : QColor(150, 88, 44);
  } else {
    dress.cloth = QColor(52, 62, 98);
    dress.clothShade = QColor(16, 18, 30);
    dress.trim = QColor(222, 226, 238);
    dress.trimShade = QColor(112, 120, 146);
    dress.jewel = QColor(60, 104, 196);
    dress.hair = court == Court::King ? QColor(70, 62, 58) : court == Court::Queen ? QColor(48, 40, 38) : QColor(218, 174, 98);
  }
  // Both branches set the hair first, as its shade is worked out from it: a factor of 150 divides
  // the brightness by 1.5.
  dress.hairShade = dress.hair.darker(150);
  return dress;
}

// The two points are in the painter's own coordinates, not relative to the shape. Beyond them the
// end colours simply continue.
QBrush Shaded(const QColor& light, const QColor& dark, QPointF from, QPointF to) {
  QLinearGradient gradient(from, to);
  gradient.setColorAt(0.0, light);
  gradient.setColorAt(1.0, dark);
  return gradient;
}

// The painter's pen and brush are replaced and not put back, so code that draws directly after
// this must set its own.
void Fill(QPainter& painter, const QPainterPath& path, const QBrush& brush, double line) {
  painter.setPen(QPen(Ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(brush);
  painter.drawPath(path);
}

// Without clearing the brush, drawPath would also fill the area under an open curve with whatever
// the last Fill left behind.
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

QPainterPath Line(QPointF a, QPointF b) {
  QPainterPath path(a);
  path.lineTo(b);
  return path;
}

QPainterPath Curve(QPointF a, QPointF control, QPointF b) {
  QPainterPath path(a);
  path.quadTo(control, b);
  return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

void DrawBody(QPainter& painter, const Dress& dress) {
  Fill(painter, Shoulders(), Shaded(dress.cloth, dress.clothShade, {0, -20}, {0, 2}));
  // Folds of the cloth.
  for (const double x : {-17.0, -10.0, 10.0, 17.0}) {
    // Scaling x keeps its sign, so left and right folds mirror each other and spread downwards:
    // the fold at 17 ends at 19.04.
    Stroke(painter, Curve({x, -13}, {x * 1.08, -6}, {x * 1.12, 0}), dress.clothShade, 0.7);
  }
  QPainterPath neck;
  neck.addRect(QRectF(-3.4, -24, 6.8, 6));
  // Drawn after the robe, since it overlaps the robe's top edge at y -20 by two units. The darkest
  // skin is at the upper end because the face's oval reaches down to -30.5 + 8.6 = -21.9.
  Fill(painter, neck, Shaded(SkinShade, Skin, {0, -22}, {0, -18}), 0.5);
}

void DrawArm(QPainter& painter, const Dress& dress, QPointF elbow, QPointF hand) {
  // The outline comes from drawing one segment twice: 7.2 of ink under 6.0 of cloth leaves a rim
  // of 0.6 on either side.
  painter.setPen(QPen(Ink, 7.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(elbow, hand);
  painter.setPen(QPen(dress.cloth.darker(115), 6.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(elbow, hand);
  // The cuff is centred 30% of the way from hand to elbow. For an arm 10 long the ink runs from
  // 2.2 to 3.8 and the trim from 2.4 to 3.6; flat caps keep those lengths exact.
  const QPointF cuff = hand + (elbow - hand) * 0.3;
  painter.setPen(QPen(Ink, 3.4, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(cuff + (elbow - hand) * 0.08, cuff - (elbow - hand) * 0.08);
  painter.setPen(QPen(dress.trim, 2.4, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(cuff + (elbow - hand) * 0.06, cuff - (elbow - hand) * 0.06);
  Fill(painter, Ellipse(hand, 2.9, 2.4), Skin, 0.5);
  Stroke(painter, Line(hand + QPointF(-1.4, -0.6), hand + QPointF(1.4, -0.6)), SkinShade, 0.5);
}

// Features are placed as offsets from HeadY, so changing it moves the face as a whole. The oval
// must come first, as the rest is painted over it.
void DrawFace(QPainter& painter, bool lashes) {
  Fill(painter, Ellipse({0, HeadY}, 6.8, 8.6), Shaded(Skin, SkinShade, {-3, HeadY - 6}, {4, HeadY + 9}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(244, 196, 180));
  for (const double side : {-1.0, 1.0}) painter.drawEllipse(QPointF(side * 3.6, HeadY + 2.6), 1.6, 1.0);
  for (const double side : {-1.0, 1.0}) {
    // Stroke ends each pass with a coloured pen and no brush, so both have to be set again before
    // the second eye.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Linen);
    painter.drawEllipse(QPointF(side * 2.7, HeadY - 0.6), 1.45, 0.85);
    painter.setBrush(Eye);
    // The centre is 2.55 out against 2.7 for the white, which turns both pupils slightly towards
    // the nose.
    painter.drawEllipse(QPointF(side * 2.55, HeadY - 0.6), 0.75, 0.8);
    Stroke(painter, Curve({side * 1.3, HeadY - 2.7}, {side * 2.7, HeadY - 3.5}, {side * 4.2, HeadY - 2.5}), Ink,
           lashes ? 0.5 : 0.7);
    // The curve peaks about 1.5 above HeadY, right on the upper edge of the eye's white at 1.45.
    if (lashes) Stroke(painter, Curve({side * 1.2, HeadY - 1.3}, {side * 2.7, HeadY - 1.9}, {side * 4.3, HeadY - 0.9}), Eye, 0.6);
  }
  QPainterPath nose({-0.2, HeadY - 0.5});
  nose.quadTo(-0.9, HeadY + 2.6, -1.1, HeadY + 3.0);
  nose.quadTo(0, HeadY + 3.6, 1.0, HeadY + 3.1);
  Stroke(painter, nose, SkinShade.darker(115), 0.55);
  QPainterPath mouth({-2.0, HeadY + 5.0});
  mouth.quadTo(0, HeadY + 4.3, 2.0, HeadY + 5.0);
  mouth.quadTo(0, HeadY + 6.4, -2.0, HeadY + 5.0);
  painter.setPen(QPen(Lips.darker(125), 0.35));
  painter.setBrush(Lips);
  painter.drawPath(mouth);
}

// Needs at least two points, because the spacing divides by points - 1. Layers go from back to
// front: cloth cap, metal spikes, band, then pearls and jewel.
void DrawCrown(QPainter& painter, const Dress& dress, double baseY, double height, double halfWidth, int points) {
  QPainterPath cap;
  cap.moveTo(-halfWidth + 1, baseY - 2);
  // The curve peaks at three quarters of height + 1, plus 0.5, above baseY. With a height of 12
  // that is 10.25: above the valleys at 5.04, so cloth shows between the spikes, yet below their
  // tips.
  cap.cubicTo(-halfWidth + 1, baseY - height - 1, halfWidth - 1, baseY - height - 1, halfWidth - 1, baseY - 2);
  cap.closeSubpath();
  Fill(painter, cap, Shaded(dress.cloth, dress.clothShade, {0, baseY - height}, {0, baseY}), 0.5);
  QPainterPath crown;
  crown.moveTo(-halfWidth, baseY);
  const double step = 2 * halfWidth / (points - 1);
  for (int i = 0; i < points; ++i) {
    const double x = -halfWidth + i * step;
    crown.lineTo(x, baseY - height);
    // Valleys lie halfway between tips, so the last tip has none. With halfWidth 8 and 5 points
    // the step is 4: tips at -8, -4, 0, 4, 8 and valleys at -6, -2, 2, 6.
    if (i + 1 < points) crown.lineTo(x + step / 2, baseY - height * 0.42);
  }
  crown.lineTo(halfWidth, baseY);
  crown.closeSubpath();
  Fill(painter, crown, Shaded(dress.trim, dress.trimShade, {0, baseY - height}, {0, baseY}), 0.55);
  QPainterPath band;
  // Reaches 0.6 beyond the spikes' base at the sides and below, hiding their lower outline.
  band.addRoundedRect(QRectF(-halfWidth - 0.6, baseY - 2.4, 2 * halfWidth + 1.2, 3.0), 1, 1);
  Fill(painter, band, Shaded(dress.trim, dress.trimShade, {0, baseY - 2.4}, {0, baseY + 0.6}), 0.55);
  for (int i = 0; i < points; ++i) {
    Fill(painter, Ellipse({-halfWidth + i * step, baseY - height - 0.6}, 1.1, 1.1), Linen, 0.4);
  }
  // 0.9 above baseY is the band's mid-height, halfway between -2.4 and 0.6.
  Fill(painter, Ellipse({0, baseY - 0.9}, 1.5, 1.1), dress.jewel, 0.4);
  for (const double side : {-1.0, 1.0}) {
    Fill(painter, Ellipse({side * halfWidth * 0.55, baseY - 0.9}, 0.9, 0.8), Linen, 0.3);
  }
}
