// SPDX-License-Identifier: GPL-3.0-or-later
// The watch for a game that goes round, against a plain record of every
// position of the game kept whole: the first repeat found at its very moment
// with its round, never a loop where there is none, whatever the hash.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <vector>

#include "cards.h"
#include "model/deal.h"
#include "model/repeat.h"

namespace {

struct TWatched {
  std::optional<TLoop> Loop;
  std::uint64_t ToldAt = 0;  // the duel after which See said so
  bool Ended = false;
  bool operator==(const TWatched&) const = default;
};

void PrintTo(const TWatched& w, std::ostream* out) {
  if (w.Loop) *out << "round from " << w.Loop->First << " of " << w.Loop->Length << ", ";
  *out << "told at " << w.ToldAt << (w.Ended ? ", ended" : "");
}

// The forced game, each moment of an empty table shown to the watch.
TWatched Watched(TGame game, TRepeatWatch watch, std::uint64_t mostDuels = 1'000'000) {
  std::uint64_t duels = 0;
  while (duels < mostDuels) {
    if (!PlayToEmptyTable(game, duels)) return {watch.Loop(), 0, true};
    if (watch.See(game, duels)) return {watch.Loop(), duels, false};
    if (watch.Loop()) return {watch.Loop(), 0, false};  // known, and never told
  }
  return {};
}

// The same by every position kept whole: the first one met again.
TWatched Recorded(TGame game, std::uint64_t mostDuels = 1'000'000) {
  std::map<std::vector<int>, std::uint64_t> seen;
  std::uint64_t duels = 0;
  while (duels < mostDuels) {
    if (!PlayToEmptyTable(game, duels)) return {std::nullopt, 0, true};
    std::vector<int> position;
    for (const TTalia* pile : {&game.PlayerHand, &game.PlayerWon, &game.ComputerHand, &game.ComputerWon}) {
      for (const TCard& card : *pile) position.push_back(card.Id);
      position.push_back(-1);
    }
    const auto [at, fresh] = seen.emplace(position, duels);
    if (!fresh) return {TLoop{at->second + 1, duels - at->second}, duels, false};
  }
  return {};
}

TGame Hands(const TTalia& player, const TTalia& computer) {
  TGame game;
  game.PlayerHand = player;
  game.ComputerHand = computer;
  return game;
}

std::uint64_t EveryPositionAlike(const TGame&) { return 7; }

TEST(RepeatWatch, HandLaidRoundsAreToldAtTheirFirstRepeatWhateverTheHash) {
  struct TCase {
    const char* Name;
    TTalia Player;  // as stored: the first card, then the rest from the end
    TTalia Computer;
    TWatched Expected;
  };
  // Rank is Id mod 13, 0 read as 13. Worked by hand, the first case: K beats
  // 3, 7 beats 5; the king takes up K 3 and beats the computer's 5, whose 7
  // beats the 3; K 5 against 3 7 is then the first duel again.
  const TCase cases[] = {
      {"four duels a round, no war", PileOf({0, 5}), PileOf({3, 7}), {TLoop{2, 4}, 5, false}},
      {"a war in every round", PileOf({23, 13, 17, 10}), PileOf({32, 9, 21, 24}), {TLoop{7, 12}, 18, false}},
      {"a side runs out", PileOf({0, 12}), PileOf({3, 7}), {std::nullopt, 0, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TGame game = Hands(c.Player, c.Computer);
    EXPECT_EQ(Recorded(game), c.Expected) << "the record disagrees with the case";
    EXPECT_EQ(Watched(game, TRepeatWatch()), c.Expected);
    EXPECT_EQ(Watched(game, TRepeatWatch(EveryPositionAlike)), c.Expected) << "a hash was taken for a repeat";
  }
}

TEST(RepeatWatch, AgreesWithTheRecordOnSeededDealsAndRandomHands) {
  // Deals of the whole deck: most go round after some thousands of duels,
  // past several kept moments; some end. Then a few cards a side.
  for (std::uint32_t clock = 0; clock < 86'400'000; clock += 2'160'000) {
    SCOPED_TRACE(clock);
    TGame game;
    Deal(game, [clock] { return clock; });
    EXPECT_EQ(Watched(game, TRepeatWatch()), Recorded(game));
  }
  std::mt19937 random(2024);
  int rounds = 0;
  for (int i = 0; i < 300; ++i) {
    TTalia deck = Shuffle(FreshDeck(), random);
    const std::size_t player = 1 + random() % 6;
    const std::size_t computer = 1 + random() % 6;
    const TGame game = Hands(TTalia(deck.begin(), deck.begin() + player),
                             TTalia(deck.begin() + player, deck.begin() + player + computer));
    const TWatched recorded = Recorded(game);
    rounds += recorded.Loop.has_value();
    EXPECT_EQ(Watched(game, TRepeatWatch()), recorded) << "hands " << player << " and " << computer;
  }
  EXPECT_GT(rounds, 0) << "no small hand went round: the cases prove nothing";
}

TEST(RepeatWatch, AGameLeftForAnotherIsWatchedAgainNeverCalledALoop) {
  // The watch follows the first game until just before its repeat, then
  // sees a game of other hands, that has repeated nothing.
  TGame first = Hands(PileOf({0, 5}), PileOf({3, 7}));
  TGame other = Hands(PileOf({0, 5, 40}), PileOf({3, 7, 20}));
  TRepeatWatch watch;
  std::uint64_t duels = 0;
  for (int moment = 0; moment < 4; ++moment) {
    ASSERT_TRUE(PlayToEmptyTable(first, duels));
    ASSERT_FALSE(watch.See(first, duels));
  }
  const TWatched alone = Recorded(other);
  std::uint64_t otherDuels = 0;
  while (PlayToEmptyTable(other, otherDuels) && otherDuels < 40) {
    if (alone.Loop && otherDuels >= alone.ToldAt) break;
    EXPECT_FALSE(watch.See(other, duels + otherDuels)) << "after duel " << otherDuels << " of the other game";
  }
}

}  // namespace
