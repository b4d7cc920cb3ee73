// SPDX-License-Identifier: GPL-3.0-or-later
// The time a notice of auto-play stays on the table before it closes itself.
// It runs only while the game is not paused: the pause holds the notice with
// the cards and the sound, and the notice then waits out what was left.
#pragma once

#include <cstdint>

class TNoticeTime {
 public:
  TNoticeTime(std::uint64_t lifetimeMs, std::uint64_t nowMs, bool paused)
      : Left(lifetimeMs), Since(nowMs), Held(paused) {}

  // The pause went on or off at nowMs.
  void SetPaused(bool paused, std::uint64_t nowMs);
  bool Paused() const { return Held; }
  // What is left of its time at nowMs; 0 once it is over. Paused, what will
  // be left when the pause ends.
  std::uint64_t LeftMs(std::uint64_t nowMs) const;

 private:
  std::uint64_t Left;   // at Since
  std::uint64_t Since;
  bool Held;
};
