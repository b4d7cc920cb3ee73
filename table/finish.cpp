// SPDX-License-Identifier: GPL-3.0-or-later
// "Dokończ grę": the rest of the game at once. The same steps a click runs,
// the hand checks before every card put out and then the duel, with no
// motion and no tick in between.
#include "finish_person.h"
#include "loop_words.h"
#include "model/duel.h"
#include "table.h"

TFinished TTable::Finish(std::uint64_t mostDuels) {
  // Before the first deal: what auto-play does there.
  if (DealsMade == 0) {
    Person.ClickDealButton();
    FinishStep();
  }
  ComeToRest();
  // Past the end of a motion, as after any duel: the ticks bring the music
  // back once a fighting sound still playing is over.
  Step = EndThreshold + 1;
  TFinishPerson person(Person, Game);
  const std::uint64_t deals = DealsMade;
  const auto end = [this, &person](TFinishEnd how) {
    // A war's last duel may have found a side out of cards.
    FinishStep();
    person.SumUp();
    return TFinished{how, person.Duels, person.Player, person.Computer};
  };
  if (Loop()) {
    AskToDeal(person, LoopQuestion(*Loop()));
    return end(TFinishEnd::Loop);
  }
  for (;;) {
    // The placement's checks, then the duel; a war's checks before its face-down pair.
    if (!CheckHands(person) || DealsMade != deals) return end(TFinishEnd::GameOver);
    const TSide winner = FightDuel(Game);
    ++DuelsFought;
    ++person.Duels;
    LastDuel = winner;
    if (winner == TSide::Tie) {
      if (!DuelCheckHands(person)) return end(TFinishEnd::GameOver);
      PutWarCards(Game);
      FinishStep();
      continue;
    }
    Watched();
    FinishStep();
    if (Loop()) {
      AskToDeal(person, LoopQuestion(*Loop()));
      return end(TFinishEnd::Loop);
    }
    if (person.Duels >= mostDuels) {
      AskToDeal(person, UnfinishedQuestion(person.Duels));
      return end(TFinishEnd::Unfinished);
    }
  }
}
