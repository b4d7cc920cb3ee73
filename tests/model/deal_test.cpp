// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "cards.h"
#include "model/deal.h"

namespace {
// A clock that stands still at the given reading, which makes a shuffle repeatable.
TClock FixedClock(std::uint32_t ms) {
  return [ms] { return ms; };
}
}  // namespace

// Ids that divide by 13 carry rank 13 instead of 0; the others carry the remainder, so 14 has rank
// 1 and 51 has rank 12.
TEST(Deal, FreshDeckRanksFollowTheIds) {
  const TTalia deck = FreshDeck();
  ASSERT_EQ(deck.size(), 52u);
  for (int id : {0, 13, 26, 39}) EXPECT_EQ(deck[id].Rank, 13) << id;
  for (int id : {1, 12, 14, 25, 40, 51}) EXPECT_EQ(deck[id].Rank, id % 13) << id;
  EXPECT_EQ(deck[7].Name, "7.bmp");
  EXPECT_EQ(deck[51].Active, 1);
}

TEST(Deal, EveryDealGivesTwoHandsOf26WithEachIdOnceAndEachRankFourTimes) {
  TGame game;
  // The same game is dealt again for each reading, so cards left over from the deal before would
  // show up as hands larger than 26.
  for (std::uint32_t ms : {0u, 1u, 43'210'987u, 86'399'999u}) {
    Deal(game, FixedClock(ms));
    ASSERT_EQ(game.PlayerHand.size(), 26u);
    ASSERT_EQ(game.ComputerHand.size(), 26u);
    std::array<int, 52> ids{};
    std::map<int, int> ranks;
    for (const TTalia* hand : {&game.PlayerHand, &game.ComputerHand})
      for (const TCard& c : *hand) {
        // The checked access throws for an id past 51 instead of writing outside the array.
        ++ids.at(c.Id);
        ++ranks[c.Rank];
      }
    for (int count : ids) EXPECT_EQ(count, 1);
    ASSERT_EQ(ranks.size(), 13u);
    for (auto [rank, count] : ranks) EXPECT_EQ(count, 4) << "rank " << rank;
  }
}

// Everything but the hands must survive a deal, since a new deal can come in mid-game with cards
// on the tables and scores standing. Dealing twice shows that the hands are replaced, not added
// to: 52 cards in all, not 104.
TEST(Deal, ReplacesOnlyTheHands) {
  TGame game;
  game.PlayerHand = PileOf({1, 2, 3});
  game.PlayerTable = PileOf({4, 5});
  game.ComputerTable = PileOf({6, 7});
  game.PlayerWon = PileOf({8});
  game.ComputerWon = PileOf({9, 10, 11});
  game.PlayerScore = 7;
  const TGame before = game;
  Deal(game, FixedClock(123));
  Deal(game, FixedClock(456));
  EXPECT_EQ(game.PlayerTable, before.PlayerTable);
  EXPECT_EQ(game.ComputerTable, before.ComputerTable);
  EXPECT_EQ(game.PlayerWon, before.PlayerWon);
  EXPECT_EQ(game.ComputerWon, before.ComputerWon);
  EXPECT_EQ(game.PlayerScore, 7u);
  EXPECT_EQ(game.PlayerHand.size() + game.ComputerHand.size(), 52u);
}

// Readings one millisecond apart must already give different orders, while equal readings must
// agree in both hands.
TEST(Deal, OneClockReadingGivesOneOrderAndAnotherReadingAnother) {
  TGame a, b, c;
  Deal(a, FixedClock(5000));
  Deal(b, FixedClock(5000));
  Deal(c, FixedClock(5001));
  EXPECT_EQ(a.PlayerHand, b.PlayerHand);
  EXPECT_EQ(a.ComputerHand, b.ComputerHand);
  EXPECT_NE(a.PlayerHand, c.PlayerHand);
}

// Shuffling a fresh deck with the same fixed clock yields the very order Deal used, so the split
// can be checked card by card: positions 0 to 25 go to the computer, 26 to 51 to the player.
TEST(Deal, ComputerTakesTheFirstHalfOfTheShuffledDeck) {
  const TTalia shuffled = Shuffle(FreshDeck(), FixedClock(77));
  TGame game;
  Deal(game, FixedClock(77));
  EXPECT_EQ(game.ComputerHand, TTalia(shuffled.begin(), shuffled.begin() + 26));
  EXPECT_EQ(game.PlayerHand, TTalia(shuffled.begin() + 26, shuffled.end()));
}

TEST(Shuffle, KeepsEveryCardOfAnySizeAndLeavesTheSource) {
  // Past 255 cards an 8-bit count would wrap and lose cards.
  for (int n : {1, 2, 52, 255, 256, 300}) {
    TTalia source;
    // Past 52 cards the ids and ranks repeat, so card 52 would equal card 0.
    for (int i = 0; i < n; ++i) source.push_back(CardOf(i % 52, 1 + i % 13));
    // The special name makes the first card unique, so losing it can't be hidden by a duplicate.
    source[0].Name = "first";
    const TTalia copy = source;
    const TTalia shuffled = Shuffle(source, FixedClock(999));
    EXPECT_EQ(source, copy);
    ASSERT_EQ(shuffled.size(), source.size()) << n;
    // A permutation check also counts duplicates: each card must come back as often as it went in.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), source.begin())) << n;
  }
  EXPECT_TRUE(Shuffle(TTalia{}, FixedClock(1)).empty());
}
