// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include <QAccessible>
#include <QApplication>

#include "accessible_names.h"
#include "announcer.h"
#include "shell/form1.h"
#include "shell/texts_qt.h"

namespace {

void Name(QWidget* control, const std::string& text) {
  const QString name = QString::fromStdString(text);
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

void Describe(QWidget* control, const QString& description) {
  if (control->accessibleDescription() != description) control->setAccessibleDescription(description);
}

}  // namespace

TScreenReader::TScreenReader(TForm1& form) : Form(form) {
  FocusMoves = QObject::connect(qApp, &QApplication::focusChanged, &form, [this](QWidget* old, QWidget* now) {
    if (old && old->window() == &Form) Reached(old);
    FocusFromBanner = old == Form.Image12 && now == Form.Image2;
  });
}

TScreenReader::~TScreenReader() { QObject::disconnect(FocusMoves); }

// Its hint has been said: from now on the control reads its name and values only.
void TScreenReader::Reached(QWidget* control) {
  if (HintSaid.contains(control)) return;
  for (const auto& [widget, text] : ScreenReaderTexts(Form)) {
    if (widget != control || !(widget->focusPolicy() & Qt::TabFocus)) continue;
    HintSaid.insert(control);
    if (control == Form.Image2)
      DescribeDeck();
    else
      Describe(control, QString());
  }
}

void TScreenReader::DescribeDeck() {
  QString description = QString::fromStdString(Shown.PlayerDeck);
  if (!HintSaid.contains(Form.Image2)) description += QLatin1Char(' ') + Q(PlayerDeckAccessible.Description);
  Describe(Form.Image2, description);
}

void TScreenReader::Follow(const TTable& table, const TGame& game) {
  const TNews news = News.Follow(table, game);
  // A duel fought by keys takes the banner from under the focus, which goes
  // to the deck; a reader says the deck first and then whatever news waits.
  // The deck then tells the outcome itself, and the news leaves it out.
  const bool toldByTheDeck = FocusFromBanner && !news.Outcome.empty();
  FocusFromBanner = false;
  if (!QAccessible::isActive()) return;
  const TTableReading reading = News.Read(table, game);
  if (reading != Shown) {
    Shown = reading;
    DescribeDeck();
    Name(Form.Image1, Shown.PlayerCard);
    Name(Form.Image4, Shown.ComputerCard);
    Name(Form.Image3, Shown.ComputerDeck);
    Name(Form.Panel2, Shown.Outcome);
    Name(Form.w1, Shown.PlayerScore);
    Name(Form.w2, Shown.ComputerScore);
  }
  std::string said = news.Play;
  if (!toldByTheDeck && !news.Outcome.empty()) said += (said.empty() ? "" : " ") + news.Outcome;
  Tell(said);
}

void TScreenReader::Tell(const std::string& words) {
  if (words.empty() || !QAccessible::isActive()) return;
  if (!Announcer) Announcer = new TAnnouncer(&Form);
  Announcer->Say(words);
}
