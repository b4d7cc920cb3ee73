// SPDX-License-Identifier: GPL-3.0-or-later
#include "story.h"

#include <algorithm>

namespace {

TSide LeaderOf(std::uint64_t player, std::uint64_t computer) {
  return player > computer ? TSide::Player : computer > player ? TSide::Computer : TSide::Tie;
}

// One deck is in play: a count never passes 52, and a byte holds it.
std::uint8_t Byte(std::uint64_t count) { return static_cast<std::uint8_t>(std::min<std::uint64_t>(count, 255)); }

}  // namespace

bool TStory::Follow(const TTable& table, const TGame& game, std::uint64_t nowMs, bool paused) {
  if (Running()) Played += nowMs - LastNow;
  LastNow = nowMs;
  Paused = paused;

  bool changed = false;
  // In the order one command can bring them: a duel's war may find a side
  // out of cards, and its answer deal the next game at once.
  const std::uint64_t playerLosses = table.Losses(TSide::Player);
  const std::uint64_t computerLosses = table.Losses(TSide::Computer);
  if (playerLosses != PlayerLossesSeen || computerLosses != ComputerLossesSeen) {
    if (Dealt() && Game.Winner == TSide::Tie) {
      Lose(playerLosses != PlayerLossesSeen ? TSide::Player : TSide::Computer);
      changed = true;
    }
    PlayerLossesSeen = playerLosses;
    ComputerLossesSeen = computerLosses;
  }
  const TCounts counts = CountCards(game);
  if (table.Duels() != DuelsSeen) {
    DuelsSeen = table.Duels();
    if (History.empty()) StartCounts = Now;
    Now = counts;
    if (Dealt() && table.Deals() == DealsSeen) {
      Record(table.LastOutcome());
      changed = true;
    }
  }
  if (table.Loop() != LoopSeen || table.ShufflesWon() != ShuffledSeen) {
    LoopSeen = table.Loop();
    ShuffledSeen = table.ShufflesWon();
    changed = true;
  }
  if (table.Deals() != DealsSeen) {
    DealsSeen = table.Deals();
    Now = counts;
    NewGame();
    return true;
  }
  // Seen in a box of the hand checks in the middle of a war, the duel's
  // face-down cards were still in the hands.
  if (Dealt() && (counts.Player != Now.Player || counts.Computer != Now.Computer)) {
    Now = counts;
    if (!History.empty()) {
      History.back().Player = Byte(Now.Player);
      History.back().Computer = Byte(Now.Computer);
    }
    changed = true;
  }
  return changed;
}

void TStory::NewGame() {
  History.clear();
  Game = {};
  Played = 0;
  RunSide = TSide::Tie;
  Run = 0;
  Ties = 0;
}

void TStory::Lose(TSide loser) {
  const bool player = loser == TSide::Player;
  Game.Winner = player ? TSide::Computer : TSide::Player;
  ++(player ? SittingFigures.Lost : SittingFigures.Won);
}

void TStory::Record(TSide outcome) {
  History.push_back({Byte(Now.Player), Byte(Now.Computer), outcome});
  if (outcome == TSide::Tie) {
    if (Ties++ == 0) ++Game.Wars;
    Game.DeepestWar = std::max(Game.DeepestWar, Ties);
    return;
  }
  Ties = 0;
  Run = outcome == RunSide ? Run + 1 : 1;
  RunSide = outcome;
  std::uint64_t& longest = outcome == TSide::Player ? Game.LongestPlayerRun : Game.LongestComputerRun;
  longest = std::max(longest, Run);
}

TLead TStory::Lead() const {
  const TSide leader = LeaderOf(Now.Player, Now.Computer);
  if (leader == TSide::Tie) return {};
  // Back to the last duel after which the leader was not ahead.
  std::uint64_t since = History.size();
  while (since > 0) {
    const TDuelRecord& before = History[since - 1];
    if (LeaderOf(before.Player, before.Computer) != leader) break;
    --since;
  }
  return {leader, since + 1};
}

std::uint64_t TStory::PlayedMs(std::uint64_t nowMs) const { return Played + (Running() ? nowMs - LastNow : 0); }

std::vector<TStretch> Stretches(const std::vector<TDuelRecord>& duels, std::size_t count) {
  std::vector<TStretch> stretches;
  stretches.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t from = duels.size() * i / count;
    const std::size_t to = duels.size() * (i + 1) / count;
    if (from == to) continue;
    TStretch stretch{255, 0, 255, 0, false};
    for (std::size_t duel = from; duel < to; ++duel) {
      const TDuelRecord& record = duels[duel];
      stretch.PlayerLeast = std::min(stretch.PlayerLeast, record.Player);
      stretch.PlayerMost = std::max(stretch.PlayerMost, record.Player);
      stretch.ComputerLeast = std::min(stretch.ComputerLeast, record.Computer);
      stretch.ComputerMost = std::max(stretch.ComputerMost, record.Computer);
      stretch.War = stretch.War || record.Outcome == TSide::Tie;
    }
    stretches.push_back(stretch);
  }
  return stretches;
}
