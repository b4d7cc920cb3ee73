// SPDX-License-Identifier: GPL-3.0-or-later
#include "notice_time.h"

void TNoticeTime::SetPaused(bool paused, std::uint64_t nowMs) {
  Left = LeftMs(nowMs);
  Since = nowMs;
  Held = paused;
}

std::uint64_t TNoticeTime::LeftMs(std::uint64_t nowMs) const {
  if (Held) return Left;
  // A clock that went back counts as no time gone.
  const std::uint64_t gone = nowMs > Since ? nowMs - Since : 0;
  return gone < Left ? Left - gone : 0;
}
