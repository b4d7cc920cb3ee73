// SPDX-License-Identifier: GPL-3.0-or-later
#include "duel.h"

#include <cassert>

// Moves cards from the hands to the table and on to a won pile; after a tie they can stay on the
// table, since CollectTable takes whole piles.
void PlayTopCards(TGame& game, TCard player, TCard computer) {
  AppendCard(game.PlayerTable, player);
  AppendCard(game.ComputerTable, computer);
  TakeFirstCard(game.PlayerHand);
  TakeFirstCard(game.ComputerHand);
}

TSide CompareTop(const TCard& player, const TCard& computer) {
  if (player.Rank > computer.Rank) return TSide::Player;
  if (player.Rank < computer.Rank) return TSide::Computer;
  return TSide::Tie;
}

void CollectTable(TGame& game, TSide winner) {
  // A tie must not get here: the choice below would hand the table to the computer.
  assert(winner == TSide::Player || winner == TSide::Computer);
  TTalia& won = winner == TSide::Player ? game.PlayerWon : game.ComputerWon;
  AppendPile(won, game.PlayerTable);
  AppendPile(won, game.ComputerTable);
  ClearPile(game.PlayerTable);
  ClearPile(game.ComputerTable);
}
