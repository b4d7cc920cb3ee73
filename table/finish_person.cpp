// SPDX-License-Identifier: GPL-3.0-or-later
#include "finish_person.h"

#include <utility>

#include "loop_words.h"

// Condenses the hand checks' calls during a finish into totals: notices are held back, refills
// counted, and the sums reach the real person once, before a question or at the end.
TFinishPerson::TFinishPerson(TPerson& person, const TGame& game)
    : Person(person), PlayerScore(game.PlayerScore), ComputerScore(game.ComputerScore) {}

// A hand check's notices come before its refill, or before its question.
void TFinishPerson::ShowNotice(const std::string& text) { Held = text; }

void TFinishPerson::ShowScore(TSide side, std::uint64_t score) {
  Held.reset();
  const bool player = side == TSide::Player;
  TRefills& refills = player ? Player : Computer;
  std::uint64_t& shown = player ? PlayerScore : ComputerScore;
  ++refills.Count;
  // The score comes as a running total, so 120 after 100 adds 20 points.
  refills.Points += score - shown;
  shown = score;
}

bool TFinishPerson::AskYesNo(const std::string& text) {
  SumUp();
  if (Held) Person.ShowNotice(*std::exchange(Held, std::nullopt));
  return Person.AskYesNo(text);
}

void TFinishPerson::SumUp() {
  if (SummedUp) return;
  // Set first, so the SumUp that ends Finish adds nothing after a question has already summed up.
  SummedUp = true;
  if (Player.Count) Person.ShowScore(TSide::Player, PlayerScore);
  if (Computer.Count) Person.ShowScore(TSide::Computer, ComputerScore);
  if (Duels) Person.ShowNotice(FinishedWords(Duels, Player, Computer));
}
