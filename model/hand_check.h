// SPDX-License-Identifier: GPL-3.0-or-later
// Before a card leaves a hand: refill an empty hand from its won pile and
// score the cards taken up, or end the war for a side with nothing left.
#pragma once

#include <cstdint>
#include <random>

#include "game.h"
#include "person.h"

// The house rule "Tasuj zebrane karty": a hand that takes up its won pile
// shuffles the cards first, as the deal shuffles. The shuffles draw from one
// generator seeded once: a game finished at once makes many refills within
// one millisecond, and a generator seeded from the clock at each of them
// would give every one the same order.
class TWonShuffle {
 public:
  explicit TWonShuffle(std::uint32_t seed) : Generator(seed) {}
  void operator()(TTalia& hand);

 private:
  std::mt19937 Generator;
};

// Both leave the hand empty only when the person declined to play on and
// the program is ending; the calling command must stop then. Without a
// shuffle the won cards are taken up as they lie.
void CheckPlayerHand(TGame& game, TPerson& person, TWonShuffle* shuffle = nullptr);
void CheckComputerHand(TGame& game, TPerson& person, TWonShuffle* shuffle = nullptr);
