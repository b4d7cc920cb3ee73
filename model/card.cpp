// SPDX-License-Identifier: GPL-3.0-or-later
#include "card.h"

#include <cassert>

void AppendCard(TTalia& pile, const TCard& card) { pile.push_back(card); }

TCard TakeFirstCard(TTalia& pile) {
  assert(!pile.empty());
  TCard first = pile.front();
  pile.front() = pile.back();
  pile.pop_back();
  return first;
}

void ClearPile(TTalia& pile) { pile.clear(); }

void AppendPile(TTalia& target, const TTalia& source) {
  // A copy first, so that a pile appended to itself doubles cleanly.
  const TTalia cards = source;
  target.insert(target.end(), cards.begin(), cards.end());
}

void MovePile(TTalia& source, TTalia& target) {
  assert(target.empty());
  target = std::move(source);
  source.clear();
}
