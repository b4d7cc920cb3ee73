// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "model/texts.h"
#include "texts_qt.h"

namespace {

// Centred on the screen exactly. Left to itself, Qt guesses a frame from the
// windows shown, and the frameless main window makes it fall back to 10 by 40
// pixels, off to the upper left. A question is answered by its buttons alone:
// neither Escape nor the close box stands for an answer the player did not
// choose.
class TCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The box knows its final size only here, before it is first mapped.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QWidget* main = QApplication::activeWindow();
    const QRect area = (main ? main->screen() : screen())->availableGeometry();
    setGeometry(QRect(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2), size()));
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (Question() && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (Question()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool Question() const { return button(QMessageBox::Yes) != nullptr; }
};

// The game's boxes open now, one nested in the other's event loop, and the
// errors that wait until the last of them is closed.
int OpenBoxes = 0;
QStringList WaitingErrors;

void ShowWaitingErrors();

int RunBox(QMessageBox::Icon icon, const QString& title, const QString& text, bool yesNo) {
  TCentredBox box(icon, title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
  if (yesNo) {
    box.button(QMessageBox::Yes)->setText(Q(YesCaption));
    box.button(QMessageBox::No)->setText(Q(NoCaption));
  } else {
    box.button(QMessageBox::Ok)->setText(Q(OkCaption));
  }
  ++OpenBoxes;
  const int answer = box.exec();
  --OpenBoxes;
  ShowWaitingErrors();
  return answer;
}

// Once the last open box is closed, the errors that came meanwhile, one
// after the other.
void ShowWaitingErrors() {
  while (OpenBoxes == 0 && !WaitingErrors.isEmpty())
    RunBox(QMessageBox::Critical, Q(AppTitle), WaitingErrors.takeFirst(), false);
}

}  // namespace

void ShowErrorBox(const QString& message) {
  WaitingErrors << (message.isEmpty() ? Q(UnknownErrorText) : message);
  ShowWaitingErrors();
}

TDialogPerson::TDialogPerson(std::function<void()> clickDeal,
                             std::function<void(TSide, std::uint64_t)> showScore)
    : ClickDeal(std::move(clickDeal)), Score(std::move(showScore)) {}

void TDialogPerson::ShowNotice(const std::string& text) {
  if (const int lifetime = NoticeLifetimeMs(); lifetime > 0 && ShowTimedNotice) {
    ShowTimedNotice(text, lifetime);
    return;
  }
  RunBox(QMessageBox::Information, Q(InformationTitle), QString::fromStdString(text), false);
}

bool TDialogPerson::AskYesNo(const std::string& text) {
  // Only Yes plays on; No ends the game.
  return RunBox(QMessageBox::Information, Q(InformationTitle), QString::fromStdString(text), true) ==
         QMessageBox::Yes;
}

void TDialogPerson::ClickDealButton() { ClickDeal(); }

// Leaves every event loop without the close query; the command that asked
// stops on its own, since the hand it checked is still empty.
void TDialogPerson::EndProgram() { QCoreApplication::exit(0); }

void TDialogPerson::ShowScore(TSide side, std::uint64_t score) { Score(side, score); }
