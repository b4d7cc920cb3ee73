// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck_counts.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "shell/form1.h"
#include "table/table_news.h"

TDeckCounts::TDeckCounts(TForm1& form, std::function<void(const std::string&)> tell)
    : QObject(&form), Form(form), Tell(std::move(tell)) {
  Form.Image2->installEventFilter(this);
  Form.Image3->installEventFilter(this);
}

bool TDeckCounts::eventFilter(QObject* watched, QEvent* event) {
  auto* deck = static_cast<QWidget*>(watched);
  const TSide side = deck == Form.Image2 ? TSide::Player : TSide::Computer;
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       QString::fromStdString(DeckReading(Form.Game, side)), deck);
    return true;
  }
  if (event->type() == QEvent::FocusIn && side == TSide::Player) {
    // Only a move of the player's own: after a duel the focus comes back to
    // the deck by itself, and the outcome is the news then.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
    const std::string words = DeckReading(Form.Game, side);
    // Inside the deck, clear of the cards on the table and of the outcome.
    QToolTip::showText(deck->mapToGlobal(QPoint(0, deck->height() / 4)), QString::fromStdString(words), deck);
    // After the reader has said the deck the focus came to.
    QMetaObject::invokeMethod(this, [this, words] { Tell(words); }, Qt::QueuedConnection);
  }
  return false;
}
