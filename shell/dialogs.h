// The modal message boxes of the game: the hand checks' notices and question,
// and the error box for an error that escapes a command. Each runs a nested
// event loop, so the animation keeps ticking while it waits.
#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "model/person.h"

// The error box: caption "Trebolanda", error icon, OK.
void ShowErrorBox(const QString& message);

// Runs a command; an error escaping it goes to the error box and play goes
// on. No exception ever crosses a Qt event handler.
template <class TCommand>
void Guarded(TCommand&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorBox(QString());
  }
}

// The person at the screen, answering through message boxes.
class TDialogPerson : public TPerson {
 public:
  TDialogPerson(std::function<void()> clickDeal, std::function<void(TSide, std::uint64_t)> showScore);
  void ShowNotice(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void ClickDealButton() override;
  void EndProgram() override;
  void ShowScore(TSide side, std::uint64_t score) override;

 private:
  std::function<void()> ClickDeal;
  std::function<void(TSide, std::uint64_t)> Score;
};
