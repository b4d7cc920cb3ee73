// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers to build piles by Id in tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "model/card.h"

// Rank 0 means the rank follows the id: 14 gives 1, while 0, 13 and 26 give 13. Any other rank
// overrides this, so tests can pair any id with any rank.
inline TCard CardOf(int id, int rank = 0) {
  const int r = rank ? rank : (id % 13 == 0 ? 13 : id % 13);
  return {std::to_string(id) + ".bmp", 1, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(id)};
}

inline TTalia PileOf(std::initializer_list<int> ids) {
  TTalia pile;
  for (int id : ids) pile.push_back(CardOf(id));
  return pile;
}

inline std::vector<int> IdsOf(const TTalia& pile) {
  std::vector<int> ids;
  for (const TCard& c : pile) ids.push_back(c.Id);
  return ids;
}
