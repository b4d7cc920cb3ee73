/*
 * Draws a playing card's face from its number. The number is split into a suit and a rank from 1
 * to 13, and the rank picks both the corner label and the kind of centre: an ace, a court panel or
 * a field of pips. The paper goes down first, then the two corner indices, then the centre, all in
 * card units with the origin at the top left. The corners are cut last, on the finished image.
 */
#include "card_face.h"

#include "card_shape.h"
#include "emblems.h"
#include "lettering.h"
#include "pip_layout.h"
#include "suit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr std::array<const char*, 13> RankLabels = {"2", "3", "4", "5", "6", "7", "8",
                                                    "9", "10", "W", "D", "K", "A"};
// These are ranks, not pip counts: rank 1 is the 2 and rank 9 is the 10, so the jack follows at
// 10. RankLabels is indexed by rank - 1.
constexpr int Jack = 10, Queen = 11, King = 12, Ace = 13;

// The pip field between the corner indices.
constexpr double FieldLeft = 37.0, FieldRight = 74.0, FieldTop = 30.0, FieldBottom = 122.0;
constexpr double PipSize = 17.0;

// The court cards' picture frame.
const QRectF Panel(25.5, 25.5, 60.0, 101.0);

// Centres the glyphs' actual outline rather than their font box, so side bearings and baseline do
// not shift the text. The caller sets the pen and brush.
void DrawCentred(QPainter& painter, const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  painter.drawPath(path.translated(centre - box.center()));
}

void DrawIndex(QPainter& painter, Suit suit, const QString& label) {
  QFont font = Lettering(23);
  // "10" is squeezed so it stays inside the index column.
  if (label.size() > 1) font.setLetterSpacing(QFont::AbsoluteSpacing, -2.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColour(suit));
  DrawCentred(painter, label, font, QPointF(14.0, 15.0));
  DrawPip(painter, suit, QPointF(14.0, 36.5), 12.0);
}

void DrawPips(QPainter& painter, Suit suit, int pips) {
  for (const QPointF spot : PipSpots(pips)) {
    // Spots are fractions of the field: (0.5, 0.5) becomes (55.5, 76), the exact centre of the 111
    // x 152 card.
    const QPointF centre(FieldLeft + spot.x() * (FieldRight - FieldLeft),
                         FieldTop + spot.y() * (FieldBottom - FieldTop));
    DrawPip(painter, suit, centre, PipSize, spot.y() > 0.5);
  }
}

void DrawPanel(QPainter& painter, Suit suit) {
  QLinearGradient tint(0, Panel.top(), 0, Panel.bottom());
  if (suit == Suit::Hearts) {
    tint.setColorAt(0.0, QColor(255, 240, 232));
    tint.setColorAt(1.0, QColor(246, 212, 200));
  } else {
    tint.setColorAt(0.0, QColor(236, 240, 250));
    tint.setColorAt(1.0, QColor(206, 214, 234));
  }
  painter.setPen(QPen(SuitColour(suit), 1.4));
  painter.setBrush(tint);
  painter.drawRoundedRect(Panel, 4, 4);
  painter.setPen(QPen(QColor(205, 150, 40), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(Panel.adjusted(3, 3, -3, -3), 2.5, 2.5);
}

void DrawCourt(QPainter& painter, Suit suit, int rank) {
  DrawPanel(painter, suit);
  painter.save();
  // Moving before scaling keeps the 22 units below the panel's top unscaled; only the emblem,
  // drawn at the new origin, grows by 1.3.
  painter.translate(Panel.center().x(), Panel.top() + 22);
  painter.scale(1.3, 1.3);
  if (rank == King) DrawCrown(painter, QPointF());
  if (rank == Queen) DrawTiara(painter, QPointF());
  if (rank == Jack) DrawSwords(painter, QPointF());
  painter.restore();
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColour(suit));
  DrawCentred(painter, RankLabels[rank - 1], Lettering(40), Panel.center() + QPointF(0, 8));
  DrawPip(painter, suit, QPointF(Panel.center().x(), Panel.bottom() - 15), 15.0, true);
}

void DrawAce(QPainter& painter, Suit suit) {
  DrawPanel(painter, suit);
  DrawPip(painter, suit, Panel.center(), 50.0);
  painter.setBrush(QColor(255, 255, 255));
  DrawCentred(painter, QStringLiteral("A"), Lettering(19), Panel.center() + QPointF(0, suit == Suit::Hearts ? -3 : -4));
}

}  // namespace

QImage MakeCardFace(int number, int scale) {
  const Suit suit = number <= 13 ? Suit::Hearts : Suit::Spades;
  // The last card of each suit leaves remainder 0 and is read as 13: number 13 is the ace of
  // hearts, 14 gives rank 1, the 2 of spades, and 26 is the ace of spades.
  const int rank = number % 13 == 0 ? 13 : number % 13;
  const QString label = RankLabels[rank - 1];

  QImage card = CardCanvas(scale);
  card.fill(QColor(120, 120, 120));
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient paper(0, 0, CardWidth, CardHeight);
  paper.setColorAt(0.0, QColor(255, 254, 250));
  paper.setColorAt(1.0, QColor(244, 240, 230));
  painter.setPen(QPen(QColor(110, 104, 96), 1.0));
  painter.setBrush(paper);
  painter.drawPath(CardOutline(0.5));

  // The index, then the same again turned about the card's centre.
  for (int turn = 0; turn < 2; ++turn) {
    painter.save();
    if (turn == 1) {
      // The shift must come before the half turn, or the index would land off the card. Together
      // they send (14, 15) to (97, 137).
      painter.translate(CardWidth, CardHeight);
      painter.rotate(180);
    }
    DrawIndex(painter, suit, label);
    painter.restore();
  }

  if (rank == Ace) {
    DrawAce(painter, suit);
  } else if (rank >= Jack) {
    DrawCourt(painter, suit, rank);
  } else {
    // Rank 1 has two pips and rank 9 has ten, hence the added one.
    DrawPips(painter, suit, rank + 1);
  }
  // The painter must let go of the image before its pixels are changed directly. Cutting last also
  // keeps antialiased edges out of the keyed corners.
  painter.end();
  CutCardCorners(card);
  return card;
}
