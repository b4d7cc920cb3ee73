// SPDX-License-Identifier: GPL-3.0-or-later
#include "story_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/texts.h"
#include "shell/access/focus_mark.h"
#include "shell/controls/controls.h"
#include "shell/texts_qt.h"
#include "table/story/story.h"

namespace {

constexpr int AllCards = 52;
// Room for the counts on the left, the legend above and the duels below.
constexpr int Left = 28;
constexpr int Top = 22;
constexpr int Right = 10;
constexpr int Bottom = 20;
constexpr int WarMark = 8;  // the height of a war's mark at the foot of the plot

}  // namespace

TStoryChart::TStoryChart(const TStory& story, QWidget* parent) : QWidget(parent), Story(story) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(GameFont(11));
  // A screen reader's user reaches the chart's text by the keys.
  setFocusPolicy(Qt::TabFocus);
}

void TStoryChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Ground);
  if (hasFocus()) {
    painter.setPen(QPen(TFocusMark::Gold, TFocusMark::Width));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  const QRectF plot(Left + 0.5, Top + 0.5, width() - Left - Right - 1, height() - Top - Bottom - 1);
  const std::vector<TDuelRecord>& duels = Story.Duels();
  // At least ten duels wide, so that the first few do not fill the chart.
  const double span = static_cast<double>(std::max<std::size_t>(duels.size(), 10));
  const auto x = [&](std::size_t duel) { return plot.left() + plot.width() * static_cast<double>(duel) / span; };
  const auto y = [&](int cards) { return plot.bottom() - plot.height() * cards / AllCards; };

  // The rules at 0, half the deck and all of it, each counted on the left.
  painter.setPen(QPen(RuleColour, 1));
  for (const int cards : {0, AllCards / 2, AllCards}) {
    const double at = std::round(y(cards) - 0.5) + 0.5;
    painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    painter.setPen(ComputerColour);
    painter.drawText(QRectF(0, at - 8, Left - 4, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(cards));
    painter.setPen(QPen(RuleColour, 1));
  }
  painter.setPen(ComputerColour);
  painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), Bottom - 2), Qt::AlignRight | Qt::AlignVCenter,
                   Q(DuelsLabel) + QStringLiteral(": ") + QString::number(duels.size()));

  // The legend: each line's colour with its name, then the war's mark.
  int legend = Left;
  std::vector<std::pair<QColor, std::string_view>> keys = {
      {PlayerColour, PlayerLegend}, {ComputerColour, ComputerLegend}, {WarColour, WarLegend}};
  if (Story.Loop()) keys.emplace_back(LoopColour, LoopLegend);
  for (const auto& [colour, name] : keys) {
    painter.fillRect(QRect(legend, 8, 12, 3), colour);
    painter.setPen(ComputerColour);
    const QString text = Q(name);
    painter.drawText(QPoint(legend + 16, 14), text);
    legend += 16 + fontMetrics().horizontalAdvance(text) + 16;
  }

  if (!Story.Dealt()) return;
  // The round: a faint band from its first duel on, each round's start marked
  // plainly at its top while the rounds lie apart enough to tell.
  if (const std::optional<TLoop>& loop = Story.Loop()) {
    QColor round = LoopColour;
    round.setAlpha(50);
    const double from = x(loop->First - 1);
    painter.fillRect(QRectF(from, plot.top(), plot.right() - from, plot.height()), round);
    if (x(loop->Length) - x(0) >= 4)
      for (std::uint64_t start = loop->First - 1; start <= duels.size(); start += loop->Length)
        painter.fillRect(QRectF(x(start) - 1.5, plot.top(), 3, WarMark), LoopColour);
  }

  // The wars: a faint band across the plot where each tie fell, marked
  // plainly at its foot; drawn a pixel at a time, the mark alone, as nearly
  // every pixel then holds a war.
  QColor band = WarColour;
  band.setAlpha(70);
  const auto war = [&](double at, bool banded) {
    if (banded) painter.fillRect(QRectF(at - 1, plot.top(), 2, plot.height()), band);
    painter.fillRect(QRectF(at - 1.5, plot.bottom() - WarMark, 3, WarMark), WarColour);
  };
  // Each side's line from the deal through every duel; a game of more duels
  // than the plot has pixels is drawn a pixel at a time, from each side's
  // fewest to its most cards there, which looks the same and stays quick
  // for a game of millions of duels.
  QPainterPath player;
  QPainterPath computer;
  const TCounts start = Story.Start();
  player.moveTo(x(0), y(static_cast<int>(start.Player)));
  computer.moveTo(x(0), y(static_cast<int>(start.Computer)));
  const auto pixels = static_cast<std::size_t>(plot.width() * devicePixelRatioF());
  if (duels.size() > 2 * pixels) {
    const std::vector<TStretch> stretches = Stretches(duels, pixels);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
      const TStretch& stretch = stretches[i];
      const double at = plot.left() + plot.width() * (static_cast<double>(i) + 0.5) / static_cast<double>(stretches.size());
      if (stretch.War) war(at, false);
      player.lineTo(at, y(stretch.PlayerLeast));
      player.lineTo(at, y(stretch.PlayerMost));
      computer.lineTo(at, y(stretch.ComputerLeast));
      computer.lineTo(at, y(stretch.ComputerMost));
    }
  } else {
    for (std::size_t i = 0; i < duels.size(); ++i) {
      if (duels[i].Outcome == TSide::Tie) war(x(i + 1), true);
      player.lineTo(x(i + 1), y(duels[i].Player));
      computer.lineTo(x(i + 1), y(duels[i].Computer));
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ComputerColour, 1.5));
  painter.drawPath(computer);
  painter.setPen(QPen(PlayerColour, 1.5));
  painter.drawPath(player);
}

// The gold outline shows where the keys are, as on the table.
void TStoryChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TStoryChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}
