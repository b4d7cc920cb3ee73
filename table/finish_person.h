// SPDX-License-Identifier: GPL-3.0-or-later
// The person at the screen while a game is finished at once. The refills'
// notices are not shown one by one: they are counted, and summed up with the
// duels played in one notice before the question that ends the finish, the
// scores shown in their fields just before it. The notice of the hand check
// that asks the question, and the question itself, go on to `person`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/person.h"
#include "table.h"

class TFinishPerson final : public TPerson {
 public:
  TFinishPerson(TPerson& person, const TGame& game);

  void ShowNotice(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void ClickDealButton() override { Person.ClickDealButton(); }
  void EndProgram() override { Person.EndProgram(); }
  void ShowScore(TSide side, std::uint64_t score) override;

  // The scores and the summing-up notice, once.
  void SumUp();

  std::uint64_t Duels = 0;  // played so far
  TRefills Player;
  TRefills Computer;

 private:
  TPerson& Person;
  std::uint64_t PlayerScore;  // as the fields show them
  std::uint64_t ComputerScore;
  std::optional<std::string> Held;  // the last notice, shown only if a question follows
  bool SummedUp = false;
};
