// SPDX-License-Identifier: GPL-3.0-or-later
#include "court_figure.h"

#include "court_parts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// --- the king -----------------------------------------------------------------

void DrawSceptre(QPainter& painter, const Dress& dress, double x) {
  // The rod runs from y = -39 down to -1 around the given x. Its shading changes only across its
  // width, which makes it look round.
  QPainterPath rod;
  rod.addRoundedRect(QRectF(x - 1.1, -39, 2.2, 38), 1, 1);
  Fill(painter, rod, Shaded(dress.trim, dress.trimShade, {x - 1.1, 0}, {x + 1.1, 0}), 0.5);
  for (const double y : {-30.0, -20.0}) Fill(painter, Ellipse({x, y}, 1.8, 0.9), dress.trim, 0.4);
  // Orb and cross on top.
  QRadialGradient orb(QPointF(x - 0.8, -42.5), 3.2);
  // The gradient's centre lies up and to the left of the orb's own centre, which places the
  // highlight there.
  orb.setColorAt(0.0, dress.trim.lighter(115));
  orb.setColorAt(1.0, dress.trimShade);
  Fill(painter, Ellipse({x, -41.5}, 2.6, 2.6), orb, 0.5);
  // Both bars are stroked wide in ink before either is stroked narrow in trim, which leaves 0.4 of
  // ink on each side. Finishing one bar at a time would draw an ink line across the other's gold.
  Stroke(painter, Line({x, -44}, {x, -48.2}), Ink, 1.6);
  Stroke(painter, Line({x - 1.7, -46.6}, {x + 1.7, -46.6}), Ink, 1.6);
  Stroke(painter, Line({x, -44}, {x, -48.2}), dress.trim, 0.8);
  Stroke(painter, Line({x - 1.7, -46.6}, {x + 1.7, -46.6}), dress.trim, 0.8);
}

// Painted from back to front, so the order of the calls decides what hides what. The origin is the
// middle of the card and y grows downwards, so the upper half has negative y; what reaches below 0
// is clipped by DrawCourtFigure.
void DrawKing(QPainter& painter, const Dress& dress) {
  // Hair falling to the shoulders behind the head.
  QPainterPath hair;
  hair.moveTo(-7.5, HeadY - 4);
  hair.cubicTo(-11, HeadY + 2, -11.5, HeadY + 8, -9, HeadY + 12);
  hair.lineTo(9, HeadY + 12);
  hair.cubicTo(11.5, HeadY + 8, 11, HeadY + 2, 7.5, HeadY - 4);
  hair.closeSubpath();
  Fill(painter, hair, Shaded(dress.hair, dress.hairShade, {0, HeadY}, {0, HeadY + 12}));
  DrawBody(painter, dress);
  // Ermine cape over the shoulders: white fur with black tails.
  QPainterPath cape;
  // The outline goes down the left side and comes back up the right with the same points mirrored,
  // (-27.5, -11) against (27.5, -11). A change on one side needs its twin on the other.
  cape.moveTo(-6, -21);
  cape.cubicTo(-14, -19.5, -23, -18, -27.5, -11);
  cape.lineTo(-28.8, -6.5);
  cape.cubicTo(-20, -11, -12, -12, -6, -10);
  cape.lineTo(6, -10);
  cape.cubicTo(12, -12, 20, -11, 28.8, -6.5);
  cape.lineTo(27.5, -11);
  cape.cubicTo(23, -18, 14, -19.5, 6, -21);
  cape.closeSubpath();
  Fill(painter, cape, Shaded(Linen, LinenShade, {0, -21}, {0, -7}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Eye);
  for (const QPointF tail : {QPointF(-22, -13), QPointF(-15, -15.5), QPointF(-8, -14), QPointF(8, -14),
                             QPointF(15, -15.5), QPointF(22, -13)}) {
    painter.drawEllipse(tail, 0.75, 1.3);
  }
  // A gold band down the front of the robe.
  QPainterPath front;
  // Ends at y = 1, one unit past the clip at 0, so no gap shows where the two halves meet.
  front.addRect(QRectF(-2.6, -10, 5.2, 11));
  Fill(painter, front, Shaded(dress.trim, dress.trimShade, {-2.6, 0}, {2.6, 0}), 0.5);
  for (const double y : {-7.0, -3.0}) Fill(painter, Ellipse({0, y}, 1.1, 1.1), dress.jewel, 0.35);

  DrawFace(painter, false);
  // Full beard and moustache.
  QPainterPath beard;
  beard.moveTo(-6.9, HeadY - 1);
  // The first two curves trace the outer edge down to the tip at HeadY + 16.5 and up again. The
  // next two return along the inner edge, which leaves the middle of the face above HeadY + 6.6
  // uncovered.
  beard.cubicTo(-7.6, HeadY + 8, -4, HeadY + 15, 0, HeadY + 16.5);
  beard.cubicTo(4, HeadY + 15, 7.6, HeadY + 8, 6.9, HeadY - 1);
  beard.cubicTo(5.5, HeadY + 4, 3.5, HeadY + 6.6, 0, HeadY + 6.6);
  beard.cubicTo(-3.5, HeadY + 6.6, -5.5, HeadY + 4, -6.9, HeadY - 1);
  beard.closeSubpath();
  Fill(painter, beard, Shaded(dress.hair, dress.hairShade, {0, HeadY + 4}, {0, HeadY + 16}), 0.5);
  for (const double x : {-3.0, 0.0, 3.0}) {
    // The factors shrink from top to bottom so the strands draw together towards the tip: x = 3
    // runs through 3.6, 2.7 and 1.5.
    Stroke(painter, Curve({x * 1.2, HeadY + 8}, {x * 0.9, HeadY + 11}, {x * 0.5, HeadY + 14.5}), dress.hairShade, 0.5);
  }
  for (const double side : {-1.0, 1.0}) {
    // Multiplying each x by `side` mirrors one outline into both halves. Starting 0.3 from the
    // middle leaves a narrow parting.
    QPainterPath moustache({side * 0.3, HeadY + 3.9});
    moustache.cubicTo(side * 2.5, HeadY + 3.2, side * 4.5, HeadY + 4.2, side * 5.2, HeadY + 6.2);
    moustache.cubicTo(side * 3.8, HeadY + 5.0, side * 2, HeadY + 4.8, side * 0.3, HeadY + 4.9);
    moustache.closeSubpath();
    Fill(painter, moustache, dress.hair, 0.4);
  }
  DrawCrown(painter, dress, HeadY - 6.2, 10.5, 8.6, 5);
  DrawSceptre(painter, dress, 19.5);
  // The arm ends at the sceptre's x, 19.5, and is drawn after it so that it lies over the rod.
  // Moving the sceptre means moving this point as well.
  DrawArm(painter, dress, {25, -1}, {19.5, -11});
}

// --- the queen ----------------------------------------------------------------

void DrawRose(QPainter& painter, const Dress& dress, Suit suit, QPointF bloom, QPointF hand) {
  const QColor leaf(70, 130, 60);
  // The middle point is set 2.5 to the left of halfway, which bows the stem. The wide ink stroke
  // under the green one leaves a dark edge.
  Stroke(painter, Curve(hand, (hand + bloom) / 2 + QPointF(-2.5, 0), bloom), Ink, 1.5);
  Stroke(painter, Curve(hand, (hand + bloom) / 2 + QPointF(-2.5, 0), bloom), leaf, 0.8);
  for (const double t : {0.35, 0.65}) {
    // `t` is the share of the way from hand to bloom. The shift to the left follows the bowed
    // stem, which does not lie on the straight line between the two.
    const QPointF at = hand + (bloom - hand) * t + QPointF(-1.2, 0);
    QPainterPath blade(at);
    // The lower leaf, at 0.35, points right and the upper one, at 0.65, points left.
    const double side = t < 0.5 ? 1 : -1;
    blade.quadTo(at + QPointF(side * 2.5, -3.2), at + QPointF(side * 4.6, -1.8));
    blade.quadTo(at + QPointF(side * 2.4, 0.6), at);
    Fill(painter, blade, leaf, 0.4);
  }
  // A hearts queen holds a red rose, a spades queen a white one.
  const QColor petal = suit == Suit::Hearts ? dress.jewel : Linen;
  // Chosen by the same test as the petal colour so the two stay a pair; it also draws the petal
  // folds below.
  const QColor petalShade = suit == Suit::Hearts ? dress.clothShade : LinenShade;
  QRadialGradient head(bloom + QPointF(-0.8, -0.8), 4.2);
  head.setColorAt(0.0, petal);
  head.setColorAt(1.0, petalShade);
  Fill(painter, Ellipse(bloom, 3.8, 3.4), head, 0.5);
  Stroke(painter, Curve(bloom + QPointF(-2.4, 0.4), bloom + QPointF(0, -2.8), bloom + QPointF(2.2, 0.2)), petalShade, 0.5);
  Stroke(painter, Curve(bloom + QPointF(-1.2, 1.2), bloom + QPointF(0.3, -1.2), bloom + QPointF(1.4, 1.1)), petalShade, 0.5);
}

// The back hair goes under the body, while the side locks go over it but under the face. The
// fringe and crown follow the face because they cover its upper edge.
void DrawQueen(QPainter& painter, const Dress& dress, Suit suit) {
  // Long hair falling behind the shoulders.
  QPainterPath hair;
  hair.moveTo(-7.2, HeadY - 5);
  hair.cubicTo(-11.5, HeadY, -12, HeadY + 10, -12.5, HeadY + 17);
  hair.lineTo(12.5, HeadY + 17);
  hair.cubicTo(12, HeadY + 10, 11.5, HeadY, 7.2, HeadY - 5);
  hair.closeSubpath();
  Fill(painter, hair, Shaded(dress.hair, dress.hairShade, {0, HeadY}, {0, HeadY + 17}));
  DrawBody(painter, dress);
  // A laced stomacher down the front of the bodice.
  QPainterPath stomacher;
  // Narrows from 6.5 either side at the top to 2.6 at y = 1, just past the clip; the lacing's
  // reach below has to shrink along with it.
  stomacher.moveTo(-6.5, -15);
  stomacher.lineTo(6.5, -15);
  stomacher.lineTo(2.6, 1);
  stomacher.lineTo(-2.6, 1);
  stomacher.closeSubpath();
  Fill(painter, stomacher, Shaded(dress.trim, dress.trimShade, {-5, 0}, {5, 0}), 0.5);
  for (double y = -12.5; y < 0; y += 3.0) {
    // Gives about 2.6 at y = -12.5 and 1.5 at y = -0.5, where the stomacher's half width is about
    // 5.9 and 3.0, so the laces stay inside it.
    const double reach = 0.6 * (4.7 - 0.15 * (y + 15));  // narrowing with the stomacher
    // Two lines falling in opposite directions make one cross; the loop draws five, three units
    // apart.
    Stroke(painter, Line({-reach, y}, {reach, y + 1.6}), dress.clothShade, 0.45);
    Stroke(painter, Line({reach, y}, {-reach, y + 1.6}), dress.clothShade, 0.45);
  }
  // A low round neckline edged with the trim, and a string of pearls.
  QPainterPath neckline;
  // The skin dips to about y = -13 in the middle and so covers part of the stomacher's top edge at
  // -15; it has to be filled after it.
  neckline.moveTo(-9, -19.3);
  neckline.cubicTo(-7, -11, 7, -11, 9, -19.3);
  neckline.closeSubpath();
  Fill(painter, neckline, Shaded(Skin, SkinShade, {0, -19}, {0, -12}), 0.5);
  Stroke(painter, Curve({-9.5, -19}, {0, -8}, {9.5, -19}), Ink, 2.0);
  Stroke(painter, Curve({-9.5, -19}, {0, -8}, {9.5, -19}), dress.trim, 1.2);
  for (int i = -3; i <= 3; ++i) {
    const double x = i * 1.55;
    Fill(painter, Ellipse({x, -17.2 + 0.12 * x * x}, 0.75, 0.75), Linen, 0.3);
  }
  Fill(painter, Ellipse({0, -15.6}, 1.1, 1.3), dress.jewel, 0.35);
  // Side locks over the shoulders, in front.
  for (const double side : {-1.0, 1.0}) {
    // One outline mirrored by `side`. Its inner edge starts 6.6 from the middle, and the face
    // drawn next goes over whatever it overlaps.
    QPainterPath lock({side * 6.6, HeadY - 2});
    lock.cubicTo(side * 9.5, HeadY + 4, side * 8, HeadY + 10, side * 10.5, HeadY + 15);
    lock.lineTo(side * 12.2, HeadY + 13);
    lock.cubicTo(side * 11, HeadY + 6, side * 11.5, HeadY, side * 8.5, HeadY - 5);
    lock.closeSubpath();
    Fill(painter, lock, dress.hair, 0.45);
  }
  DrawFace(painter, true);
  // Hair parted in the middle over the brow.
  QPainterPath fringe;
  fringe.moveTo(-6.9, HeadY - 1.5);
  // The upper edge meets in the middle at HeadY - 9.3, lower than the control points at -10.2
  // beside it, and that dip makes the parting.
  fringe.cubicTo(-7.6, HeadY - 8.5, -3, HeadY - 10.2, 0, HeadY - 9.3);
  fringe.cubicTo(3, HeadY - 10.2, 7.6, HeadY - 8.5, 6.9, HeadY - 1.5);
  fringe.cubicTo(5.8, HeadY - 5.5, 2.5, HeadY - 6.8, 0, HeadY - 6.2);
  fringe.cubicTo(-2.5, HeadY - 6.8, -5.8, HeadY - 5.5, -6.9, HeadY - 1.5);
  fringe.closeSubpath();
  Fill(painter, fringe, Shaded(dress.hair, dress.hairShade, {0, HeadY - 10}, {0, HeadY}), 0.5);
  DrawCrown(painter, dress, HeadY - 8.0, 7.5, 6.6, 3);
  // The rose is held at (-15.5, -10.5), the same point where the arm ends, so the two must be
  // moved together. The bloom takes up the upper left, which is why the queen's suit sign stands
  // on the right.
  DrawRose(painter, dress, suit, {-20, -33}, {-15.5, -10.5});
  DrawArm(painter, dress, {-24, -1}, {-15.5, -10.5});
}

// --- the jack -----------------------------------------------------------------

void DrawSword(QPainter& painter, const Dress& dress, double x) {
  QPainterPath blade;
  // The edges run straight up to y = -43.5 and close to a point at -46.8. The square lower end at
  // -12 is hidden by the guard, which covers -13.2 to -11.
  blade.moveTo(x - 1.3, -12);
  blade.lineTo(x - 1.3, -43.5);
  blade.lineTo(x, -46.8);
  blade.lineTo(x + 1.3, -43.5);
  blade.lineTo(x + 1.3, -12);
  blade.closeSubpath();
  Fill(painter, blade, Shaded(QColor(252, 252, 255), QColor(140, 150, 170), {x - 1.3, 0}, {x + 1.3, 0}), 0.5);
  // The centre line stops short of both the tip and the guard.
  Stroke(painter, Line({x, -14}, {x, -42}), QColor(150, 158, 176), 0.4);
  QPainterPath guard;
  guard.addRoundedRect(QRectF(x - 5, -13.2, 10, 2.2), 1, 1);
  Fill(painter, guard, Shaded(dress.trim, dress.trimShade, {0, -13.2}, {0, -11}), 0.5);
  QPainterPath grip;
  grip.addRect(QRectF(x - 1, -11, 2, 7));
  Fill(painter, grip, dress.clothShade, 0.4);
  // The pommel spans y = -4.8 to -2 and so overlaps the end of the grip at -4, leaving no gap
  // between them.
  Fill(painter, Ellipse({x, -3.4}, 1.6, 1.4), dress.trim, 0.4);
}

// Like the other figures, built from back to front: hair, body and clothes, then the face, then
// the fringe and cap that overlap it, and last the sword and the arm.
void DrawJack(QPainter& painter, const Dress& dress) {
  // A page-boy bob, level with the jaw.
  QPainterPath hair;
  hair.moveTo(-7.4, HeadY - 4);
  hair.cubicTo(-10.2, HeadY, -10, HeadY + 5, -9.2, HeadY + 7.5);
  hair.lineTo(9.2, HeadY + 7.5);
  hair.cubicTo(10, HeadY + 5, 10.2, HeadY, 7.4, HeadY - 4);
  hair.closeSubpath();
  Fill(painter, hair, Shaded(dress.hair, dress.hairShade, {0, HeadY}, {0, HeadY + 8}));
  DrawBody(painter, dress);
  // A baldric across the chest and a pointed white collar.
  QPainterPath baldric;
  // The strap slants from the upper left down to the right and ends at y = 1, past the clip, so it
  // runs right up to the dividing line.
  baldric.moveTo(-22, -15.5);
  baldric.lineTo(-18, -17.5);
  baldric.lineTo(22, 1);
  baldric.lineTo(16, 1);
  baldric.closeSubpath();
  Fill(painter, baldric, Shaded(dress.trim, dress.trimShade, {-20, -16}, {20, 0}), 0.5);
  for (const double y : {-11.0, -7.0, -3.0}) Fill(painter, Ellipse({-3.2, y}, 0.9, 0.9), dress.trim, 0.35);
  QPainterPath collar;
  collar.moveTo(-5.2, -21);
  collar.lineTo(-11, -16.5);
  collar.lineTo(-4.5, -13);
  collar.lineTo(0, -18);
  collar.lineTo(4.5, -13);
  collar.lineTo(11, -16.5);
  collar.lineTo(5.2, -21);
  collar.closeSubpath();
  Fill(painter, collar, Shaded(Linen, LinenShade, {0, -21}, {0, -13}), 0.5);
  DrawFace(painter, false);
  // Fringe straight across the brow.
  QPainterPath fringe;
  fringe.moveTo(-6.9, HeadY - 1.5);
  fringe.cubicTo(-7.4, HeadY - 8, -3, HeadY - 9.6, 0, HeadY - 9.3);
  fringe.cubicTo(3, HeadY - 9.6, 7.4, HeadY - 8, 6.9, HeadY - 1.5);
  // The lower edge is a straight line at HeadY - 4.6, with the sides coming down to HeadY - 1.5 at
  // the temples.
  fringe.lineTo(5.5, HeadY - 4.6);
  fringe.lineTo(-5.5, HeadY - 4.6);
  fringe.closeSubpath();
  Fill(painter, fringe, Shaded(dress.hair, dress.hairShade, {0, HeadY - 9}, {0, HeadY - 4}), 0.5);
  // A flat cap, tilted, with a feather.
  QPainterPath feather({4.5, HeadY - 8.5});
  // Two curves out to the tip and back to the same root make a closed shape. It is drawn before
  // the cap, so the cap lies over the root.
  feather.cubicTo(9, HeadY - 12, 12, HeadY - 15, 13.2, HeadY - 18.5);
  feather.cubicTo(10.5, HeadY - 16.5, 7, HeadY - 12, 4.5, HeadY - 8.5);
  Fill(painter, feather, Shaded(Linen, LinenShade, {4, HeadY - 9}, {13, HeadY - 18}), 0.5);
  Stroke(painter, Curve({5, HeadY - 8.8}, {9.5, HeadY - 12.8}, {12.8, HeadY - 18}), LinenShade.darker(120), 0.35);
  painter.save();
  // From here the cap has its own origin and a tilt of 8 degrees that lifts its right side, since
  // negative angles turn anticlockwise. The shape, its band and the jewel share these coordinates
  // and so tilt as one.
  painter.translate(0.8, HeadY - 8.6);
  painter.rotate(-8);
  QPainterPath cap;
  cap.moveTo(-9.5, 1.2);
  cap.cubicTo(-10, -4.5, 9, -5.5, 10, 0.6);
  cap.cubicTo(4, 2.4, -4, 2.6, -9.5, 1.2);
  cap.closeSubpath();
  Fill(painter, cap, Shaded(dress.cloth, dress.clothShade, {0, -4}, {0, 2}));
  QPainterPath band({-8.8, 0.9});
  band.cubicTo(-3.5, 2.3, 3.5, 2.0, 9.3, 0.5);
  Stroke(painter, band, Ink, 1.8);
  Stroke(painter, band, dress.trim, 1.0);
  Fill(painter, Ellipse({4.6, 0.4}, 1.2, 1.1), dress.jewel, 0.35);
  // Must come before the sword and arm, which are placed in the figure's own coordinates and would
  // otherwise be shifted and tilted with the cap.
  painter.restore();
  DrawSword(painter, dress, 19.5);
  // The arm ends at y = -8.5, within the grip's span of -11 to -4, and at the sword's x; being
  // drawn last, it goes over the grip.
  DrawArm(painter, dress, {25, 0}, {19.5, -8.5});
}

}  // namespace

// Draws the same upper half twice, the second time turned by 180 degrees, then the dividing line
// over the join. The figures use fixed sizes and do not scale with the frame; only the clip, the
// suit sign's place and the line follow it.
void DrawCourtFigure(QPainter& painter, Suit suit, Court court, const QRectF& frame) {
  const Dress dress = DressOf(suit, court);
  const QPointF centre = frame.center();
  for (int turn = 0; turn < 2; ++turn) {
    painter.save();
    // Shifting first makes the turn pivot on the frame's centre.
    painter.translate(centre);
    painter.rotate(180.0 * turn);
    // Set after the turn, so it means the figure's own upper half in both passes: the frame's
    // upper half first, then its lower half. It keeps each figure from painting over the other,
    // and the restore drops it before the next pass.
    painter.setClipRect(QRectF(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height() / 2));
    // The suit sign in the free upper corner, away from the held attribute.
    const double pipSide = court == Court::Queen ? 1 : -1;
    // With the 59 x 100 frame that MakeCardFace passes, this is (-22, -42) for the jack and king
    // and (22, -42) for the queen.
    DrawPip(painter, suit, QPointF(pipSide * (frame.width() / 2 - 7.5), -frame.height() / 2 + 8), 9.0);
    switch (court) {
      case Court::Jack: DrawJack(painter, dress); break;
      case Court::Queen: DrawQueen(painter, dress, suit); break;
      case Court::King: DrawKing(painter, dress); break;
    }
    painter.restore();
  }
  // The line where the two halves meet.
  painter.setPen(QPen(Ink, 1.6));
  // Drawn after both restores, so no clip cuts the pen's width in half and neither figure can
  // cover the line. The coordinates are the caller's again, hence centre.y() instead of 0.
  painter.drawLine(QPointF(frame.left(), centre.y()), QPointF(frame.right(), centre.y()));
  // The narrower trim line over the ink leaves 0.4 of dark edge above and below.
  painter.setPen(QPen(dress.trim, 0.8));
  painter.drawLine(QPointF(frame.left(), centre.y()), QPointF(frame.right(), centre.y()));
}
