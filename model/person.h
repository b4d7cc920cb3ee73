// SPDX-License-Identifier: GPL-3.0-or-later
// What the game model asks of the person at the screen. The shell answers
// with real dialogs and widgets; tests answer with a script.
#pragma once

#include <cstdint>
#include <string>

#include "game.h"

class TPerson {
 public:
  virtual ~TPerson() = default;
  // A modal notice with an OK button; returns when it is closed.
  virtual void ShowNotice(const std::string& text) = 0;
  // A modal Yes/No question; true only for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // Runs the deal command exactly as a click on its button does.
  virtual void ClickDealButton() = 0;
  // Asks the application to end, without the close query.
  virtual void EndProgram() = 0;
  virtual void ShowScore(TSide side, std::uint64_t score) = 0;
};
