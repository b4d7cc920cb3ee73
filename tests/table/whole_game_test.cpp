// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played through the table as the player would, with ticks
// running inside every dialog, checking after each call and tick that the
// table and the piles stay consistent.
#include <algorithm>

#include "table_fixture.h"

namespace {

class TableWholeGame : public TableTest {
 protected:
  void CheckInvariants() {
    ASSERT_LE(table.Step, 44);
    ASSERT_EQ(game.PlayerTable.size(), game.ComputerTable.size());
    // One deck, each card once, however many games were dealt.
    std::vector<bool> seen(52, false);
    for (const TTalia* pile : {&game.PlayerHand, &game.ComputerHand, &game.PlayerTable, &game.ComputerTable,
                               &game.PlayerWon, &game.ComputerWon})
      for (const TCard& card : *pile) {
        ASSERT_FALSE(seen[card.Id]) << "card " << int(card.Id) << " twice";
        seen[card.Id] = true;
      }
    ASSERT_EQ(std::count(seen.begin(), seen.end(), true), 52);
    ASSERT_GE(game.PlayerScore, lastPlayerScore);
    ASSERT_GE(game.ComputerScore, lastComputerScore);
    lastPlayerScore = game.PlayerScore;
    lastComputerScore = game.ComputerScore;
  }

  void TickChecked() {
    table.Timer1Timer();
    CheckInvariants();
  }

  std::uint64_t lastPlayerScore = 0;
  std::uint64_t lastComputerScore = 0;
};

// Three games: "Tak" twice, then "Nie".
TEST_F(TableWholeGame, PlaysToTheLostQuestionKeepingCardsScoresAndStepInBounds) {
  // Many deals cycle for ever under these rules; this one ends after a few
  // hundred duels, with wars and refills on the way.
  person.Clock = [] { return 2u; };
  table.Button1Click(person.Clock);
  person.Answers = {true, true, false};
  person.WhileWaiting = [this] {
    for (int i = 0; i < 3; ++i) TickChecked();
  };

  int duels = 0;
  int wars = 0;
  for (; duels < 5000 && !person.Ended; ++duels) {
    table.Image1DblClick(TImage::Image2);
    CheckInvariants();
    if (person.Ended) break;
    for (int i = 0; i < 60 && !(table.Phase == phIdle && table.View.Image12.Visible); ++i) TickChecked();
    ASSERT_EQ(table.PlayerPlaced + table.ComputerPlaced, 2);
    ASSERT_TRUE(table.View.Panel1Enabled);

    const int deals = person.Deals;
    table.Button2Click();
    CheckInvariants();
    if (person.Ended) break;
    if (person.Deals != deals) {
      ASSERT_EQ(table.Phase, phIdle) << "the duel went on in the new game";
      continue;
    }
    ASSERT_NE(table.Phase, phIdle);
    if (table.Phase == phWarOut) ++wars;
    for (int i = 0; i < 60 && table.Phase != phIdle; ++i) TickChecked();
    ASSERT_EQ(table.Phase, phIdle);
  }
  EXPECT_TRUE(person.Ended) << "no side lost within " << duels << " duels";
  EXPECT_EQ(person.Deals, 2);
  EXPECT_GT(wars, 0);
  EXPECT_GT(game.PlayerScore, 0u);
  EXPECT_GT(game.ComputerScore, 0u);
}

}  // namespace
