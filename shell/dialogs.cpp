#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "model/texts.h"
#include "texts_qt.h"

namespace {

// Without a parent a message box centres itself on the screen.
int RunBox(QMessageBox::Icon icon, const QString& title, const QString& text, bool yesNo) {
  QMessageBox box(icon, title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
  if (yesNo) {
    box.button(QMessageBox::Yes)->setText(Q(YesCaption));
    box.button(QMessageBox::No)->setText(Q(NoCaption));
  } else {
    box.button(QMessageBox::Ok)->setText(Q(OkCaption));
  }
  return box.exec();
}

}  // namespace

void ShowErrorBox(const QString& message) {
  RunBox(QMessageBox::Critical, Q(AppTitle), message.isEmpty() ? Q(UnknownErrorText) : message, false);
}

TDialogPerson::TDialogPerson(std::function<void()> clickDeal,
                             std::function<void(TSide, std::uint64_t)> showScore)
    : ClickDeal(std::move(clickDeal)), Score(std::move(showScore)) {}

void TDialogPerson::ShowNotice(const std::string& text) {
  RunBox(QMessageBox::Information, Q(InformationTitle), QString::fromStdString(text), false);
}

bool TDialogPerson::AskYesNo(const std::string& text) {
  // Only Yes plays on: No, Escape or the close box all end the game.
  return RunBox(QMessageBox::Information, Q(InformationTitle), QString::fromStdString(text), true) ==
         QMessageBox::Yes;
}

void TDialogPerson::ClickDealButton() { ClickDeal(); }

// Leaves every event loop without the close query; the command that asked
// stops on its own, since the hand it checked is still empty.
void TDialogPerson::EndProgram() { QCoreApplication::exit(0); }

void TDialogPerson::ShowScore(TSide side, std::uint64_t score) { Score(side, score); }
