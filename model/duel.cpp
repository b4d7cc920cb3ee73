// SPDX-License-Identifier: GPL-3.0-or-later
#include "duel.h"

#include <cassert>
#include <iterator>
#include <utility>

// Moves cards from the hands through the table piles to a won pile. FightDuel puts out one pair
// and compares it. On a tie the table keeps its cards, and PutWarCards and the next FightDuel add
// to them until a winner takes all.
void PlayTopCards(TGame& game, TCard player, TCard computer) {
  AppendCard(game.PlayerTable, std::move(player));
  AppendCard(game.ComputerTable, std::move(computer));
  TakeFirstCard(game.PlayerHand);
  TakeFirstCard(game.ComputerHand);
}

TSide CompareTop(const TCard& player, const TCard& computer) {
  if (player.Rank > computer.Rank) return TSide::Player;
  if (player.Rank < computer.Rank) return TSide::Computer;
  return TSide::Tie;
}

void CollectTable(TGame& game, TSide winner) {
  // The choice below would send the cards of a Tie to the computer.
  assert(winner == TSide::Player || winner == TSide::Computer);
  TTalia& won = winner == TSide::Player ? game.PlayerWon : game.ComputerWon;
  // Moved rather than copied: both table piles are emptied right after.
  for (TTalia* table : {&game.PlayerTable, &game.ComputerTable}) {
    won.insert(won.end(), std::make_move_iterator(table->begin()), std::make_move_iterator(table->end()));
    ClearPile(*table);
  }
}

TSide FightDuel(TGame& game) {
  PlayTopCards(game, game.PlayerHand.front(), game.ComputerHand.front());
  // The pair just put out lies at the back; cards left from a tie lie before it and do not count.
  const TSide winner = CompareTop(game.PlayerTable.back(), game.ComputerTable.back());
  if (winner != TSide::Tie) CollectTable(game, winner);
  return winner;
}

void PutWarCards(TGame& game) { PlayTopCards(game, game.PlayerHand.front(), game.ComputerHand.front()); }
