// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window goes when its screen changes under it: the least move
// that brings its outline onto the screen.
#include <gtest/gtest.h>

#include "position.h"

namespace {

// The pixels the outline covers in the main window (its polygon spans x
// 110..707 and y 46..500, its last row and column not covered).
const QRect Outline(110, 46, 597, 454);

TEST(Position, AScreenThatNoLongerHoldsTheOutlineGetsItBackWithTheLeastMove) {
  const struct {
    const char* what;
    QPoint at;
    QRect screen;
    QPoint place;
  } cases[] = {
      {"room enough: it stays", {104, 88}, {0, 0, 1024, 768}, {104, 88}},
      {"shrunk to 640 x 480", {104, 88}, {0, 0, 640, 480}, {-67, -20}},
      {"left above and left of it", {-300, -200}, {0, 0, 640, 480}, {-110, -46}},
      {"a second screen to the right", {104, 88}, {1024, 0, 800, 600}, {914, 88}},
      {"too small for the outline: its top left", {104, 88}, {0, 0, 500, 400}, {-110, -46}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceOnScreen(c.at, Outline, c.screen), c.place);
  }
}

}  // namespace
