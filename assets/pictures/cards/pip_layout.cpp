// SPDX-License-Identifier: GPL-3.0-or-later
#include "pip_layout.h"

std::vector<QPointF> PipSpots(int pips) {
  constexpr double L = 0.0, M = 0.5, R = 1.0;
  constexpr double Third = 1.0 / 3.0, TwoThirds = 2.0 / 3.0;
  // The six-pip frame: two columns of three, which 6, 7 and 8 build on.
  const std::vector<QPointF> six = {{L, 0}, {R, 0}, {L, M}, {R, M}, {L, 1}, {R, 1}};
  // Rows at thirds leave the centre of the field free, which is where 9 puts its odd pip.
  const std::vector<QPointF> eight = {{L, 0}, {R, 0}, {L, Third}, {R, Third},
                                      {L, TwoThirds}, {R, TwoThirds}, {L, 1}, {R, 1}};
  switch (pips) {
    case 2: return {{M, 0}, {M, 1}};
    case 3: return {{M, 0}, {M, M}, {M, 1}};
    case 4: return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5: return {{L, 0}, {R, 0}, {M, M}, {L, 1}, {R, 1}};
    case 6: return six;
    case 7: {
      auto spots = six;
      // Halfway between the top and middle rows, with no partner below, so a 7 is not the same
      // upside down.
      spots.push_back({M, 0.25});
      return spots;
    }
    case 8: {
      auto spots = six;
      spots.push_back({M, 0.25});
      spots.push_back({M, 0.75});
      return spots;
    }
    case 9: {
      auto spots = eight;
      spots.push_back({M, M});
      return spots;
    }
    case 10: {
      auto spots = eight;
      // One sixth is halfway between the rows at 0 and 1/3; five sixths mirrors it below.
      spots.push_back({M, 1.0 / 6.0});
      spots.push_back({M, 5.0 / 6.0});
      return spots;
    }
    // Counts outside 2 to 10 give an empty list rather than an error.
    default: return {};
  }
}
