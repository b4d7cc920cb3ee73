// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal.h"

#include <string>

// Builds the ordered deck, permutes it and cuts it into two hands; Deal chains these steps, and
// one clock reading settles the whole order.
TTalia FreshDeck() {
  TTalia deck;
  deck.reserve(52);
  for (int i = 0; i < 52; ++i) {
    // Ids 0, 13, 26 and 39 get Rank 13, while Id 14 gets 1.
    const int rank = i % 13 == 0 ? 13 : i % 13;
    deck.push_back({std::to_string(i) + ".bmp", 1, static_cast<std::uint8_t>(rank),
                    static_cast<std::uint8_t>(i)});
  }
  return deck;
}

TTalia Shuffle(const TTalia& source, const TClock& clock) {
  std::mt19937 generator(clock());
  return Shuffle(source, generator);
}

TTalia Shuffle(const TTalia& source, std::mt19937& generator) {
  const std::size_t n = source.size();
  TTalia result(n);
  // For an empty source, n - 1 below would wrap round to the largest std::size_t.
  if (n == 0) return result;
  std::vector<bool> taken(n, false);
  std::uniform_int_distribution<std::size_t> draw(0, n - 1);
  for (std::size_t placed = 0; placed < n;) {
    const std::size_t r = draw(generator);
    // A position already used is drawn again without advancing placed.
    if (taken[r]) continue;
    taken[r] = true;
    result[placed++] = source[r];
  }
  return result;
}

void Deal(TGame& game, const TClock& clock) {
  const TTalia deck = Shuffle(FreshDeck(), clock);
  game.ComputerHand.assign(deck.begin(), deck.begin() + 26);
  game.PlayerHand.assign(deck.begin() + 26, deck.end());
}
