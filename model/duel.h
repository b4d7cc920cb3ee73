// SPDX-License-Identifier: GPL-3.0-or-later
// The three operations that decide a duel, and the two steps a duel and its
// war are made of, as every command and the finishing of a game play them.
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

// The first card of each hand goes to the table and the two are compared:
// the winner collects the whole table; on a Tie it stays for the war. The
// hand checks come first: both hands must hold a card.
TSide FightDuel(TGame& game);

// The war's face-down pair, the first card of each hand. The hand checks
// come first: a tied duel may have emptied a hand.
void PutWarCards(TGame& game);
