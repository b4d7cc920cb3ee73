// SPDX-License-Identifier: GPL-3.0-or-later
// The story of the game: each side's cards after every duel of the current
// game, its figures, and the games won and lost since start-up. Followed
// after every command and tick, as the table news is; plain data that the
// story window shows. Nothing of it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "table/spoken_words.h"
#include "table/table.h"

// One duel as the chart draws it: each side's cards after it, hand and won
// pile, and how it came out (Tie: a war began or went on). Three bytes, so
// that a long game stays small.
struct TDuelRecord {
  std::uint8_t Player = 0;
  std::uint8_t Computer = 0;
  TSide Outcome = TSide::Tie;
  bool operator==(const TDuelRecord&) const = default;
};

// A stretch of duels as a chart narrower than the game draws it: each
// side's fewest and most cards after its duels, and whether a war fell in it.
struct TStretch {
  std::uint8_t PlayerLeast = 0;
  std::uint8_t PlayerMost = 0;
  std::uint8_t ComputerLeast = 0;
  std::uint8_t ComputerMost = 0;
  bool War = false;
  bool operator==(const TStretch&) const = default;
};

// The duels cut into `count` stretches as equal as they come, in order.
std::vector<TStretch> Stretches(const std::vector<TDuelRecord>& duels, std::size_t count);

struct TGameFigures {
  std::uint64_t Wars = 0;        // each run of ties is one war
  std::uint64_t DeepestWar = 0;  // the most ties in a row
  // The most duels a side won in a row; the ties of a war belong to the
  // duel that ends it, so they neither break a run nor add to it.
  std::uint64_t LongestPlayerRun = 0;
  std::uint64_t LongestComputerRun = 0;
  TSide Winner = TSide::Tie;  // Tie while the game goes on
  bool operator==(const TGameFigures&) const = default;
};

struct TSittingFigures {
  std::uint64_t Won = 0;
  std::uint64_t Lost = 0;
};

// Who has more cards after the last duel, and since which duel (counted
// from 1) without a break; Tie, since 0, when both have as many.
struct TLead {
  TSide Leader = TSide::Tie;
  std::uint64_t Since = 0;
  bool operator==(const TLead&) const = default;
};

class TStory {
 public:
  // After every command and tick. `nowMs` reads a steady clock: the game's
  // time runs from its deal to its end, while it is not paused. True when
  // what the story shows has changed: a deal, a duel, the game's end.
  bool Follow(const TTable& table, const TGame& game, std::uint64_t nowMs, bool paused);

  bool Dealt() const { return DealsSeen > 0; }
  const std::vector<TDuelRecord>& Duels() const { return History; }
  const TGameFigures& Figures() const { return Game; }
  const TSittingFigures& Sitting() const { return SittingFigures; }
  // Each side's cards now, and before the first duel of the game.
  TCounts Counts() const { return Now; }
  TCounts Start() const { return Dealt() && History.empty() ? Now : StartCounts; }
  TLead Lead() const;
  std::uint64_t PlayedMs(std::uint64_t nowMs) const;
  // The game's round once proven, and whether the won cards are shuffled
  // (a repeat then proves nothing).
  const std::optional<TLoop>& Loop() const { return LoopSeen; }
  bool ShufflesWon() const { return ShuffledSeen; }

 private:
  bool Running() const { return Dealt() && Game.Winner == TSide::Tie && !Paused; }
  void Lose(TSide loser);
  void Record(TSide outcome);
  void NewGame();

  std::vector<TDuelRecord> History;
  TGameFigures Game;
  TSittingFigures SittingFigures;
  TCounts Now;
  TCounts StartCounts;  // as the first duel found them
  std::uint64_t Played = 0;
  std::uint64_t LastNow = 0;
  bool Paused = false;
  TSide RunSide = TSide::Tie;
  std::uint64_t Run = 0;
  std::uint64_t Ties = 0;  // ties in a row, up to the last duel

  // What the table had counted at the last look.
  std::uint64_t DealsSeen = 0;
  std::uint64_t DuelsSeen = 0;
  std::uint64_t PlayerLossesSeen = 0;
  std::uint64_t ComputerLossesSeen = 0;
  std::optional<TLoop> LoopSeen;
  bool ShuffledSeen = false;
};
