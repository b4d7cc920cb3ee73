// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cards.h"

using Ids = std::vector<int>;

TEST(Piles, TakeFirstCardPlaysFirstThenFromTheEndBackwards) {
  TTalia hand = PileOf({10, 11, 12, 13});
  Ids played;
  while (!hand.empty()) played.push_back(TakeFirstCard(hand).Id);
  // The first card leaves and the last takes its place: 10 goes and 13, 11, 12 remain, then 13
  // goes and 12, 11 remain, then 12, then 11.
  EXPECT_EQ(played, (Ids{10, 13, 12, 11}));
}

TEST(Piles, TakeFirstCardLeavesTheLastCardInFront) {
  TTalia hand = PileOf({10, 11, 12, 13});
  TakeFirstCard(hand);
  EXPECT_EQ(IdsOf(hand), (Ids{13, 11, 12}));
}

TEST(Piles, AppendPileCopiesInOrderAndKeepsTheSource) {
  TTalia target = PileOf({1});
  const TTalia source = PileOf({2, 3});
  AppendPile(target, source);
  // Appending an empty pile must add nothing, so the target below still ends at 3.
  AppendPile(target, TTalia{});
  EXPECT_EQ(IdsOf(target), (Ids{1, 2, 3}));
  EXPECT_EQ(IdsOf(source), (Ids{2, 3}));
}

TEST(Piles, MovePileEmptiesTheSourceAndKeepsTheOrder) {
  TTalia source = PileOf({5, 6, 7});
  TTalia target;
  MovePile(source, target);
  EXPECT_TRUE(source.empty());
  EXPECT_EQ(IdsOf(target), (Ids{5, 6, 7}));
}
