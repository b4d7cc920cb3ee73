// SPDX-License-Identifier: GPL-3.0-or-later
#include "repeat.h"

#include "duel.h"

namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * Golden;
  return hash ^ (hash >> 29);
}

// The pile's length first, so that a card cannot pass for its neighbour's;
// then its Ids, eight to a word.
std::uint64_t MixPile(std::uint64_t hash, const TTalia& pile) {
  hash = Mix(hash, pile.size());
  std::size_t i = 0;
  for (; i + 8 <= pile.size(); i += 8) {
    std::uint64_t word = 0;
    for (std::size_t j = 0; j < 8; ++j) word |= std::uint64_t{pile[i + j].Id} << (8 * j);
    hash = Mix(hash, word);
  }
  if (i == pile.size()) return hash;
  std::uint64_t word = 0;
  for (std::size_t j = 0; i + j < pile.size(); ++j) word |= std::uint64_t{pile[i + j].Id} << (8 * j);
  return Mix(hash, word);
}

// A hand that has run out takes up its won pile as it lies; false when there is none.
bool Refilled(TTalia& hand, TTalia& won) {
  if (!hand.empty()) return true;
  if (won.empty()) return false;
  MovePile(won, hand);
  return true;
}

bool BothRefilled(TGame& game) {
  return Refilled(game.PlayerHand, game.PlayerWon) && Refilled(game.ComputerHand, game.ComputerWon);
}

TGame PilesOf(const TGame& game) {
  TGame piles;
  piles.PlayerHand = game.PlayerHand;
  piles.ComputerHand = game.ComputerHand;
  piles.PlayerWon = game.PlayerWon;
  piles.ComputerWon = game.ComputerWon;
  return piles;
}

std::size_t SlotOf(std::uint64_t hash, std::size_t slots) { return static_cast<std::size_t>(hash >> 1) & (slots - 1); }

}  // namespace

std::uint64_t PositionHash(const TGame& game) {
  // Four chains side by side, each pile's from a seed of its own, so that
  // two piles cannot trade their cards unseen.
  const std::uint64_t hash = MixPile(1, game.PlayerHand) ^ MixPile(2, game.PlayerWon) * 3 ^
                             MixPile(3, game.ComputerHand) * 5 ^ MixPile(4, game.ComputerWon) * 7;
  // The last mix of splitmix64: every bit of the hash depends on every card.
  std::uint64_t z = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool SamePosition(const TGame& a, const TGame& b) {
  return a.PlayerHand == b.PlayerHand && a.ComputerHand == b.ComputerHand && a.PlayerWon == b.PlayerWon &&
         a.ComputerWon == b.ComputerWon;
}

bool PlayToEmptyTable(TGame& game, std::uint64_t& duels) {
  for (;;) {
    if (!BothRefilled(game)) return false;
    ++duels;
    if (FightDuel(game) != TSide::Tie) return true;
    if (!BothRefilled(game)) return false;
    PutWarCards(game);
  }
}

void TRepeatWatch::Clear() { *this = TRepeatWatch(Hash); }

bool TRepeatWatch::See(const TGame& game, std::uint64_t duel) {
  if (Found) return false;
  const std::uint64_t moment = Moments++;
  if (moment == 0) {
    Base = {PilesOf(game), 0, duel};
    Ahead = Base;
    Kept[1] = Base;
    Keep(Hash(game), 0);
  }
  // A first repeat at this moment shows to the scout within Lead moments.
  while (!Repeat && !Over && Ahead.Moment < moment + Lead) Scout();
  if (!Repeat || Repeat->Moment != moment) return false;
  if (duel != Repeat->Duel || !SamePosition(game, Repeat->Piles)) {
    // Not the forced game the scout played: it is watched again from here.
    Clear();
    return See(game, duel);
  }
  Found = Round;
  Base = Ahead = Kept[0] = Kept[1] = {};
  Repeat.reset();
  Hashes = {};
  return true;
}

void TRepeatWatch::Scout() {
  if (!PlayToEmptyTable(Ahead.Piles, Ahead.Duel)) {
    Over = true;
    return;
  }
  ++Ahead.Moment;
  const std::uint64_t hash = Hash(Ahead.Piles);
  // Every kept moment with this hash, as a hash may be shared.
  for (std::size_t slot = SlotOf(hash, Hashes.size()); Hashes[slot].second; slot = (slot + 1) & (Hashes.size() - 1))
    if (Hashes[slot].first == hash && Proven(Hashes[slot].second - 1)) return;
  if (Ahead.Moment % Lead == 0) {
    Keep(hash, Ahead.Moment);
    Kept[0] = std::move(Kept[1]);
    Kept[1] = Ahead;
  }
}

bool TRepeatWatch::Proven(std::uint64_t earlier) {
  // The scout's moment shares its hash with the kept moment `earlier`. Were
  // the two alike, the game would go round a round as long as the scout is
  // past `earlier`, from a moment after the kept moment before it: else the
  // scout would have met a repeat of that one already. So the moments up to
  // `earlier` are played again beside those a round later; the first pair
  // alike is the first repeat, and with no pair alike only the hashes were.
  const std::uint64_t round = Ahead.Moment - earlier;
  const std::uint64_t from = earlier >= Lead ? earlier - Lead + 1 : 0;
  TMoment first = PlayedTo(Base, from);
  TMoment again = PlayedTo(Kept[1].Moment <= from + round ? Kept[1] : Kept[0], from + round);
  for (;;) {
    if (SamePosition(first.Piles, again.Piles)) {
      Round = TLoop{first.Duel + 1, again.Duel - first.Duel};
      Repeat = std::move(again);
      return true;
    }
    if (first.Moment == earlier) return false;
    first = PlayedTo(std::move(first), first.Moment + 1);
    again = PlayedTo(std::move(again), again.Moment + 1);
  }
}

TRepeatWatch::TMoment TRepeatWatch::PlayedTo(TMoment from, std::uint64_t moment) {
  while (from.Moment < moment) {
    PlayToEmptyTable(from.Piles, from.Duel);
    ++from.Moment;
  }
  return from;
}

void TRepeatWatch::Keep(std::uint64_t hash, std::uint64_t moment) {
  if ((HashCount + 1) * 2 > Hashes.size()) {
    auto old = std::exchange(Hashes, std::vector<std::pair<std::uint64_t, std::uint64_t>>(
                                         Hashes.empty() ? 16 : 2 * Hashes.size()));
    HashCount = 0;
    for (const auto& [kept, at] : old)
      if (at) Keep(kept, at - 1);
  }
  std::size_t slot = SlotOf(hash, Hashes.size());
  while (Hashes[slot].second) slot = (slot + 1) & (Hashes.size() - 1);
  Hashes[slot] = {hash, moment + 1};
  ++HashCount;
}

std::size_t TRepeatWatch::Bytes() const {
  std::size_t cards = 0;
  for (const TMoment* kept : {&Base, &Ahead, &Kept[0], &Kept[1]})
    for (const TTalia* pile : {&kept->Piles.PlayerHand, &kept->Piles.ComputerHand, &kept->Piles.PlayerWon,
                               &kept->Piles.ComputerWon})
      cards += pile->capacity();
  return sizeof(*this) + Hashes.capacity() * sizeof(Hashes[0]) + cards * sizeof(TCard);
}
