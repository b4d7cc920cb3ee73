// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_check.h"

#include <string>

#include "deal.h"
#include "model/texts.h"

namespace {

// Refills an empty hand from its won pile, or asks the person whether to play on when both are
// empty. The two public checks bind one side's piles, score and texts into a TSideRef, whose
// references let CheckHand change the game itself.
struct TSideRef {
  TSide Side;
  TTalia& Hand;
  TTalia& Won;
  std::uint64_t& Score;
  const TSideTexts& Texts;
};

void CheckHand(const TSideRef& side, TPerson& person, TWonShuffle* shuffle) {
  if (!side.Hand.empty()) return;
  person.ShowNotice(std::string(side.Texts.EmptyHand));
  if (!side.Won.empty()) {
    // Counted before MovePile empties Won: 9 cards taken up add 9 to Score.
    const std::size_t taken = side.Won.size();
    MovePile(side.Won, side.Hand);
    if (shuffle) (*shuffle)(side.Hand);
    person.ShowNotice(std::string(side.Texts.RefillBefore) + std::to_string(taken) +
                      std::string(side.Texts.RefillAfter));
    side.Score += taken;
    person.ShowScore(side.Side, side.Score);
    return;
  }
  if (person.AskYesNo(std::string(side.Texts.Lost)))
    person.ClickDealButton();
  else
    person.EndProgram();
}

}  // namespace

// Shuffle builds a separate pile before hand is replaced; Generator carries its state on to the
// next refill.
void TWonShuffle::operator()(TTalia& hand) { hand = Shuffle(hand, Generator); }

void CheckPlayerHand(TGame& game, TPerson& person, TWonShuffle* shuffle) {
  CheckHand({TSide::Player, game.PlayerHand, game.PlayerWon, game.PlayerScore, PlayerTexts}, person, shuffle);
}

void CheckComputerHand(TGame& game, TPerson& person, TWonShuffle* shuffle) {
  CheckHand({TSide::Computer, game.ComputerHand, game.ComputerWon, game.ComputerScore, ComputerTexts},
            person, shuffle);
}
