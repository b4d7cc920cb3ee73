// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_face.h"

#include "card_shape.h"
#include "court_figure.h"
#include "assets/pictures/lettering.h"
#include "pip_layout.h"
#include "suit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>

namespace {

constexpr std::array<const char*, 13> RankLabels = {"2", "3", "4", "5", "6", "7", "8",
                                                    "9", "10", "W", "D", "K", "A"};
constexpr int Jack = 10, Queen = 11, King = 12, Ace = 13;

// The pip field between the corner indices.
constexpr double FieldLeft = 37.0, FieldRight = 74.0, FieldTop = 30.0, FieldBottom = 122.0;
constexpr double PipSize = 17.0;

// Every index starts at the same distance from the card's edges, whatever
// its width; the small suit sign stands under it, flush with it.
constexpr double IndexLeft = 5.0, IndexTop = 6.0;
constexpr double IndexPipSize = 12.0;

// The court cards' picture frame.
const QRectF Panel(25.5, 25.5, 60.0, 101.0);

void DrawIndex(QPainter& painter, Suit suit, const QString& label) {
  QPainterPath text;
  text.addText(0, 0, Lettering(23), label);
  // Condensed, as playing-card indices are, so "10" and "W" keep clear of the picture.
  text = QTransform::fromScale(0.86, 1.0).map(text);
  const QRectF box = text.boundingRect();
  text.translate(IndexLeft - box.left(), IndexTop - box.top());
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColour(suit));
  painter.drawPath(text);
  // 6 and 9 are underlined, so that a corner seen upside down still tells them apart.
  if (label == QStringLiteral("6") || label == QStringLiteral("9")) {
    painter.drawRect(QRectF(IndexLeft, IndexTop + box.height() + 1.5, box.width(), 1.8));
  }
  DrawPip(painter, suit, QPointF(IndexLeft + IndexPipSize / 2, 36.5), IndexPipSize);
}

void DrawPips(QPainter& painter, Suit suit, int pips) {
  for (const QPointF spot : PipSpots(pips)) {
    const QPointF centre(FieldLeft + spot.x() * (FieldRight - FieldLeft),
                         FieldTop + spot.y() * (FieldBottom - FieldTop));
    DrawPip(painter, suit, centre, PipSize, spot.y() > 0.5);
  }
}

void DrawCourt(QPainter& painter, Suit suit, int rank) {
  // A flat tint, so the two halves of the figure sit on the same ground.
  painter.setPen(Qt::NoPen);
  painter.setBrush(suit == Suit::Hearts ? QColor(255, 240, 228) : QColor(234, 240, 252));
  painter.drawRect(Panel);
  painter.setPen(QPen(QColor(205, 150, 40), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(Panel.adjusted(2.5, 2.5, -2.5, -2.5));
  DrawCourtFigure(painter, suit, rank == King ? Court::King : rank == Queen ? Court::Queen : Court::Jack,
                  Panel.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(SuitColour(suit), 1.4));
  painter.drawRect(Panel);
}

// One large pip, shaded from light to dark and engraved with a line inside
// its edge.
void DrawAce(QPainter& painter, Suit suit) {
  constexpr double Size = 58.0;
  const QPointF centre(CardWidth / 2.0, CardHeight / 2.0);
  const QPainterPath shape = QTransform().translate(centre.x(), centre.y()).scale(Size, Size).map(SuitShape(suit));
  QLinearGradient shade(0, centre.y() - Size / 2, 0, centre.y() + Size / 2);
  const QColor colour = SuitColour(suit);
  shade.setColorAt(0.0, suit == Suit::Hearts ? colour.lighter(125) : QColor(84, 86, 100));
  shade.setColorAt(1.0, colour.darker(140));
  painter.setPen(QPen(colour.darker(160), 1.0));
  painter.setBrush(shade);
  painter.drawPath(shape);
  const QPainterPath inner =
      QTransform().translate(centre.x(), centre.y() - 1.0).scale(Size * 0.84, Size * 0.84).map(SuitShape(suit));
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(inner);
}

}  // namespace

QImage MakeCardFace(int number, int scale) {
  const Suit suit = number <= 13 ? Suit::Hearts : Suit::Spades;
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
    DrawPips(painter, suit, rank + 1);
  }
  painter.end();
  CutCardCorners(card);
  return card;
}
