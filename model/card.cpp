// SPDX-License-Identifier: GPL-3.0-or-later
#include "card.h"

#include <algorithm>
#include <cassert>
#include <utility>

TShortString::TShortString(std::string_view text) : Length(static_cast<std::uint8_t>(std::min(text.size(), Capacity))) {
  text.copy(Chars.data(), Length);
}

void AppendCard(TTalia& pile, TCard card) { pile.push_back(std::move(card)); }

TCard TakeFirstCard(TTalia& pile) {
  assert(!pile.empty());
  TCard first = std::move(pile.front());
  if (pile.size() > 1) pile.front() = std::move(pile.back());
  pile.pop_back();
  return first;
}

void ClearPile(TTalia& pile) { pile.clear(); }

void AppendPile(TTalia& target, const TTalia& source) {
  if (&target != &source) {
    target.insert(target.end(), source.begin(), source.end());
    return;
  }
  // A copy first, so that a pile appended to itself doubles cleanly.
  const TTalia cards = source;
  target.insert(target.end(), cards.begin(), cards.end());
}

void MovePile(TTalia& source, TTalia& target) {
  assert(target.empty());
  // Swapped, so that the source keeps room to grow into again.
  target.swap(source);
}
