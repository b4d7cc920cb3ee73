// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message boxes of the game: the hand checks' notices and question,
// and the error box for an error that escapes a command. Each runs a nested
// event loop, so the animation keeps ticking while it waits.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "model/person.h"

// The error box: caption "Trebolanda", error icon, OK. Asked for while
// another of the game's boxes is open, it waits until that one is closed:
// the player reads one box at a time, in the order the errors came.
void ShowErrorBox(const QString& message);

// Runs a command; the message of an error escaping it, empty when the error
// has none, or nothing when the command ran through. No exception ever
// crosses a Qt event handler.
template <class TCommand>
std::optional<QString> Attempt(TCommand&& command) {
  try {
    command();
    return std::nullopt;
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QString();
  }
}

// Runs a command; an error escaping it goes to the error box and play goes
// on. beforeBox runs before the box opens: the screen and the timer must
// follow what the command did so far, since the box waits in an event loop
// where the ticks go on.
template <class TCommand, class TBeforeBox>
void Guarded(TCommand&& command, TBeforeBox&& beforeBox) {
  const std::optional<QString> error = Attempt(std::forward<TCommand>(command));
  if (!error) return;
  beforeBox();
  ShowErrorBox(*error);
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
