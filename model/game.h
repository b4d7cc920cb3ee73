// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of the card game: the six piles and the two scores.
#pragma once

#include <cstdint>

#include "card.h"

// Sides and duel outcomes share one numbering.
enum class TSide : std::uint8_t { Player = 1, Computer = 2, Tie = 3 };

struct TGame {
  TTalia PlayerTable;    // cards the player has put out since the last collection, oldest first
  TTalia ComputerTable;
  TTalia PlayerHand;     // position 0 is the next card to play
  TTalia ComputerHand;
  TTalia PlayerWon;      // in the order of collection
  TTalia ComputerWon;
  std::uint64_t PlayerScore = 0;  // cards taken up from the won pile over the whole run
  std::uint64_t ComputerScore = 0;
};
