// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a screen reader is told of the table, made from the cards and
// the counts alone, so that every form can be checked without a table.
#pragma once

#include <cstdint>
#include <string>

#include "model/game.h"

// How many cards a side holds: its hand and its won pile. The cards on the
// table belong to neither side until a duel collects them.
struct TCounts {
  std::uint64_t Player = 0;
  std::uint64_t Computer = 0;
};
TCounts CountCards(const TGame& game);

// "Nowe rozdanie: po 26 kart."
std::string DealWords(std::uint64_t perSide);

// Both cards out, the banner up. Faces are numbered as their pictures, 1..26.
// Full: "Ty: as pik, komputer: dwójka kier. Pojedynek czeka."
// Short, the ranks alone: "As kontra dwójka."
std::string PlacedWords(int playerFace, int computerFace, bool full);

// What a duel came to. Winner Tie: "Wojna!". A win that ends a war is told
// as such. Full: "Wygrywasz. Masz 27 kart, komputer 25."; short: "Wygrywasz, 27 do 25."
std::string OutcomeWords(TSide winner, bool endsWar, TCounts counts, bool full);

// "Masz 26 kart, komputer 26."
std::string CountsWords(TCounts counts);

// What a deck holds: "17 kart, wygrane: 9", the hand, then the won pile.
std::string DeckWords(const TTalia& hand, const TTalia& won);
