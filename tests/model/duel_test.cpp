// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cards.h"
#include "model/duel.h"

using Ids = std::vector<int>;

// The cases cover the highest rank against the lowest both ways, a tie, and neighbouring ranks at
// each end. Rank 13 beats rank 1.
TEST(Duel, CompareTopByRankOnly) {
  struct Case {
    int playerRank, computerRank;
    TSide expected;
  };
  for (const Case& c : {Case{13, 1, TSide::Player}, Case{1, 13, TSide::Computer}, Case{7, 7, TSide::Tie},
                        Case{2, 1, TSide::Player}, Case{12, 13, TSide::Computer}}) {
    // Different Ids and names never matter.
    EXPECT_EQ(CompareTop(CardOf(3, c.playerRank), CardOf(40, c.computerRank)), c.expected)
        << c.playerRank << " vs " << c.computerRank;
  }
}

// The hand does not close up in order: the last card takes the place of the one played, so 1, 2, 3
// becomes 3, 2. Code that relies on the order of play must allow for this. A hand of one card
// simply becomes empty.
TEST(Duel, PlayTopCardsPutsTheFirstCardsOutAndEmptiesAOneCardHand) {
  TGame game;
  game.PlayerHand = PileOf({1, 2, 3});
  game.ComputerHand = PileOf({9});
  PlayTopCards(game, game.PlayerHand[0], game.ComputerHand[0]);
  EXPECT_EQ(IdsOf(game.PlayerTable), Ids{1});
  EXPECT_EQ(IdsOf(game.ComputerTable), Ids{9});
  EXPECT_EQ(IdsOf(game.PlayerHand), (Ids{3, 2}));
  EXPECT_TRUE(game.ComputerHand.empty());
}

// Each play takes the front card and moves the last one forward: 1, 2, 3 plays 1 and leaves 3, 2,
// then plays 3 and leaves 2. The winner gets the player's table in that order and then the
// computer's, and the loser's won pile stays as it was.
TEST(Duel, CollectionAfterAWarTakesPlayersTableThenComputers) {
  TGame game;
  game.PlayerHand = PileOf({1, 2, 3});     // played as 1, 3, 2
  game.ComputerHand = PileOf({14, 15, 16});  // played as 14, 16, 15
  game.ComputerWon = PileOf({50});
  for (int i = 0; i < 3; ++i) PlayTopCards(game, game.PlayerHand[0], game.ComputerHand[0]);
  CollectTable(game, TSide::Player);
  EXPECT_EQ(IdsOf(game.PlayerWon), (Ids{1, 3, 2, 14, 16, 15}));
  EXPECT_TRUE(game.PlayerTable.empty());
  EXPECT_TRUE(game.ComputerTable.empty());
  EXPECT_EQ(IdsOf(game.ComputerWon), Ids{50});
}

// The player's table is collected first even when the computer wins, and new cards go to the
// winner only.
TEST(Duel, ComputerWinningAPlainDuelGetsPlayersCardFirst) {
  TGame game;
  game.PlayerWon = PileOf({30});
  game.PlayerTable = PileOf({4});
  game.ComputerTable = PileOf({5});
  CollectTable(game, TSide::Computer);
  EXPECT_EQ(IdsOf(game.ComputerWon), (Ids{4, 5}));
  EXPECT_EQ(IdsOf(game.PlayerWon), Ids{30});
}

TEST(Duel, StackedWarsGrowTheTableAndTheWinnerTakesAll) {
  TGame game;
  // Equal ranks throughout force a tie every time. 300 cards a side are enough, as the wars use 1
  // + 2 * 140 = 281 of them.
  for (int i = 0; i < 300; ++i) {
    game.PlayerHand.push_back(CardOf(i % 52, 5));
    game.ComputerHand.push_back(CardOf(i % 52, 5));
  }
  // Every duel ties; each war adds a face-down pair, then the next face-up pair.
  const int wars = 140;  // tables well past 255 cards: no 8-bit count may wrap
  PlayTopCards(game, game.PlayerHand[0], game.ComputerHand[0]);
  for (int w = 0; w < wars; ++w) {
    // The last card on each table is the face-up one that decides; the card below it, from the
    // first play of the war, is not compared.
    ASSERT_EQ(CompareTop(game.PlayerTable.back(), game.ComputerTable.back()), TSide::Tie);
    PlayTopCards(game, game.PlayerHand[0], game.ComputerHand[0]);
    PlayTopCards(game, game.PlayerHand[0], game.ComputerHand[0]);
  }
  // Each side lays 281 cards, so the winner collects 562, which is 4 * 140 + 2.
  EXPECT_EQ(game.PlayerTable.size(), 2u * wars + 1);
  EXPECT_EQ(game.ComputerTable.size(), game.PlayerTable.size());
  CollectTable(game, TSide::Computer);
  EXPECT_EQ(game.ComputerWon.size(), 4u * wars + 2);
}
