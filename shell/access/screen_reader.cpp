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
  FocusMoves = QObject::connect(qApp, &QApplication::focusChanged, &form, [this](QWidget* old, QWidget*) {
    if (old && old->window() == &Form) Reached(old);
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
  const std::string news = News.Follow(table, game);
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
  if (news.empty()) return;
  if (!Announcer) Announcer = new TAnnouncer(&Form);
  Announcer->Say(news);
}
