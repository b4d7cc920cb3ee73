// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a game goes round for ever. Every step of War is forced, so once
// both hands and both won piles lie exactly as they lay at an earlier moment
// when a duel had left the table empty, the game repeats from there for ever.
// The watch knows it at the first repeat, exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game.h"

// A 64-bit hash of both hands and both won piles, card by card; the table
// piles and the scores are no part of it.
std::uint64_t PositionHash(const TGame& game);
// Both hands and both won piles hold the same cards in the same order.
bool SamePosition(const TGame& a, const TGame& b);

// The forced game from an empty table to the next moment a duel leaves it
// empty: each hand that has run out takes up its won pile as it lies, the
// player's first, before every card put out. Counts the duels in `duels`.
// False when a side has no card left: the game is over.
bool PlayToEmptyTable(TGame& game, std::uint64_t& duels);

// A round of the game, counted in its duels from the deal: from the duel
// First on, the same Length duels come again and again. Proven at the duel
// First + Length - 1, the first repeat.
struct TLoop {
  std::uint64_t First = 0;
  std::uint64_t Length = 0;
  std::uint64_t ProvenAt() const { return First + Length - 1; }
  bool operator==(const TLoop&) const = default;
};

// Watches the moments at which a duel has left the table empty. From the
// first of them on, the game is forced, so the watch plays it on by itself,
// a scout kept Lead moments ahead of the game. The scout keeps the hash of
// every Lead-th moment and looks each of its moments up among them: a
// repeat shows within Lead moments of the first one. Where a hash is found,
// the moments around both are played again from kept positions and compared
// card for card, which gives the first repeat exactly, and proves it: a hash
// alone is never taken for a repeat. The game is told at that very moment,
// its piles compared with the scout's once more. So the watch holds a few
// positions and one hash for every Lead moments, and costs about one more
// play of each duel.
class TRepeatWatch {
 public:
  static constexpr std::uint64_t Lead = 1024;
  using THash = std::uint64_t (*)(const TGame&);
  explicit TRepeatWatch(THash hash = PositionHash) : Hash(hash) {}

  // A new game, or one no longer forced: every position is forgotten.
  void Clear();
  // A duel has just left the table empty; `duel` counts the game's duels so
  // far. True at the first repeat: the loop is known from then on.
  bool See(const TGame& game, std::uint64_t duel);
  const std::optional<TLoop>& Loop() const { return Found; }
  // What it holds now, for the measurements.
  std::size_t Bytes() const;

 private:
  // A position of the forced game, with its moment and the duels before it.
  struct TMoment {
    TGame Piles;
    std::uint64_t Moment = 0;
    std::uint64_t Duel = 0;
  };
  // The scout's next moment: Over once its game has ended, Repeat once it
  // knows the first repeat.
  void Scout();
  // The scout's moment repeats the kept moment `earlier` by its hash: the
  // first repeat, when their piles agree.
  bool Proven(std::uint64_t earlier);
  // The forced game from `from` on to `moment`.
  static TMoment PlayedTo(TMoment from, std::uint64_t moment);
  void Keep(std::uint64_t hash, std::uint64_t moment);

  THash Hash;
  std::uint64_t Moments = 0;  // seen by See
  TMoment Base;               // the first of them
  TMoment Ahead;              // the scout
  bool Over = false;          // the scout's game has ended
  TMoment Kept[2];            // the scout at the last two kept moments
  // The hash of every Lead-th moment with the moment + 1, in a table at most
  // half full; 0: an empty slot.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Hashes;
  std::size_t HashCount = 0;
  std::optional<TMoment> Repeat;  // the first repeat, once the scout knows it
  std::optional<TLoop> Round;     // ... and its round
  std::optional<TLoop> Found;     // told
};
