// SPDX-License-Identifier: GPL-3.0-or-later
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
// on. No exception ever crosses a Qt event handler. beforeBox runs before the
// box opens: the screen and the timer must follow what the command did so
// far, since the box waits in an event loop where the ticks go on.
template <class TCommand, class TBeforeBox>
void Guarded(TCommand&& command, TBeforeBox&& beforeBox) {
  QString message;
  try {
    command();
    return;
  } catch (const std::exception& error) {
    message = QString::fromUtf8(error.what());
  } catch (...) {
  }
  beforeBox();
  ShowErrorBox(message);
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

  // How long a notice shown now stays before it closes itself; 0: until the
  // player closes it. The question always waits.
  std::function<int()> NoticeLifetimeMs = [] { return 0; };
  // Shows a notice that closes itself, for its time, where it keeps neither
  // the keyboard nor the focus; returns once it has closed. Unset, such a
  // notice waits in a box, as every other does.
  std::function<void(const std::string& text, int lifetimeMs)> ShowTimedNotice;

 private:
  std::function<void()> ClickDeal;
  std::function<void(TSide, std::uint64_t)> Score;
};
