// SPDX-License-Identifier: GPL-3.0-or-later
// The three operations that decide a duel.
#pragma once

#include "game.h"

// Puts the given cards (the first of each hand, copied before any pile
// changes) on the table piles and takes position 0 out of each hand.
void PlayTopCards(TGame& game, TCard player, TCard computer);

// Player, Computer or Tie, by Rank alone.
TSide CompareTop(const TCard& player, const TCard& computer);

// The winner's won pile receives the player's table pile, then the
// computer's, each from position 0; both table piles are emptied.
void CollectTable(TGame& game, TSide winner);
