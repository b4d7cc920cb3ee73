// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck_counts.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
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
  if (side != TSide::Player) return false;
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
