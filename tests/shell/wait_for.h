// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests wait for what timers and the window system do in their own time.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

// Handles events until the condition holds; false if it never does (the
// bound only keeps a broken test from hanging).
inline bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 10'000) return false;
    QTest::qWait(1);
  }
  return true;
}
