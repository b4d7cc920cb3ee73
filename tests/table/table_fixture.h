// SPDX-License-Identifier: GPL-3.0-or-later
// A table over a fresh game, with the fakes, a counting music step and
// helpers to build hands that play their cards in a chosen order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fakes.h"
#include "model/deal.h"

// A hand whose cards come out in this order: TakeFirstCard fills position 0
// from the back, so the hand lists the first card and then the rest reversed.
inline TTalia PlayedAs(const std::vector<int>& ids) {
  const TTalia deck = FreshDeck();
  TTalia hand;
  if (ids.empty()) return hand;
  hand.push_back(deck[ids.front()]);
  for (auto it = ids.rbegin(); it + 1 != ids.rend(); ++it) hand.push_back(deck[*it]);
  return hand;
}

class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    person.Table = &table;
    table.MusicStep = [this] {
      ++musicCalls;
      return musicWorks;
    };
  }

  static TCard Card(int id) { return FreshDeck()[id]; }

  static std::vector<int> Ids(const TTalia& pile) {
    std::vector<int> ids;
    for (const TCard& card : pile) ids.push_back(card.Id);
    return ids;
  }

  using TPlace = std::pair<int, int>;
  static TPlace At(const TPicture& picture) { return {picture.Left, picture.Top}; }
  static TPlace At(TTablePoint point) { return {point.Left, point.Top}; }

  static std::string CardPath(const std::string& name) { return "/opt/wojna/karty/" + name; }

  void Tick(int count) {
    for (int i = 0; i < count; ++i) table.Timer1Timer();
  }

  // Ticks until the motion ends; returns how many ticks it took.
  int TickUntilIdle(int limit = 100) {
    int ticks = 0;
    while (table.Phase != phIdle && ticks < limit) {
      table.Timer1Timer();
      ++ticks;
    }
    return ticks;
  }

  // Both cards out and the banner up: the state ready to duel.
  void PlaceBoth() {
    table.Image1DblClick(TImage::Image2);
    Tick(42);
    ASSERT_EQ(table.Phase, phIdle);
    ASSERT_TRUE(table.View.Image12.Visible);
  }

  TGame game;
  TFakePerson person{game};
  TFakePictures pictures;
  TTable table{game, person, pictures, [] { return std::string("/opt/wojna/"); }};
  int musicCalls = 0;
  bool musicWorks = true;
};

