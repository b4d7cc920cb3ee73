// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck_counts.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "shell/form1.h"
#include "table/table_news.h"

TDeckCounts::TDeckCounts(TForm1& form, std::function<void(const std::string&)> tell)
    : Form(form), Tell(std::move(tell)) {
  // The computer's deck takes no mouse: a tooltip asked over it comes to the
  // table, as one over the player's deck does once the deck has let it by.
  Form.Panel1->installEventFilter(this);
  Form.Image2->installEventFilter(this);
}

bool TDeckCounts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Form.Panel1) {
    if (event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    for (const auto& [deck, side] : {std::pair{Form.Image2, TSide::Player}, std::pair{Form.Image3, TSide::Computer}}) {
      if (!deck->geometry().contains(help->pos())) continue;
      QToolTip::showText(help->globalPos(), QString::fromStdString(DeckReading(Form.Game, side)), deck);
      return true;
    }
    return false;
  }
  auto* deck = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn: {
      // Only a move of the player's own: after a duel the focus comes back
      // to the deck by itself, and the outcome is the news then.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      TabbedIn = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
      if (!TabbedIn) return false;
      // After the reader has said the deck the focus came to.
      QMetaObject::invokeMethod(this, [this] { Tell(DeckReading(Form.Game, TSide::Player)); }, Qt::QueuedConnection);
      return false;
    }
    case QEvent::KeyRelease: {
      // A tooltip goes at any key, the release of the Tab that brought the
      // focus here too: it shows once that key is up.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (!TabbedIn || (key != Qt::Key_Tab && key != Qt::Key_Backtab)) return false;
      TabbedIn = false;
      // Inside the deck, clear of the cards on the table and of the outcome.
      QToolTip::showText(deck->mapToGlobal(QPoint(0, deck->height() / 4)),
                         QString::fromStdString(DeckReading(Form.Game, TSide::Player)), deck);
      return false;
    }
    case QEvent::FocusOut:
      TabbedIn = false;
      return false;
    default:
      return false;
  }
}
