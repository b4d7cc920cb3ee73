// SPDX-License-Identifier: GPL-3.0-or-later
// The fresh deck, the shuffle and the deal.
#pragma once

#include <random>

#include "clock.h"
#include "game.h"

// 52 cards in Id order; Rank = Id mod 13 with 0 read as 13.
TTalia FreshDeck();

// The same cards in random order, by rejection sampling over the source
// positions. Re-seeded from the clock at every call: one clock reading, one order.
TTalia Shuffle(const TTalia& source, const TClock& clock);
// The same procedure, drawing from a generator the caller keeps.
TTalia Shuffle(const TTalia& source, std::mt19937& generator);

// Replaces both hands with 26 cards each of a freshly shuffled deck; nothing else changes.
void Deal(TGame& game, const TClock& clock);
