// SPDX-License-Identifier: GPL-3.0-or-later
// A card and a pile of cards, with the elementary pile operations in which
// every rule of the game is written.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A short string stored inline, a length and up to 20 characters, as the
// card's record keeps its name: a card then copies as plain bytes, which
// matters to a game played out by the million duels. Longer text is cut.
class TShortString {
 public:
  static constexpr std::size_t Capacity = 20;
  TShortString() = default;
  // From any text, as a name is given.
  TShortString(std::string_view text);
  TShortString(const char* text) : TShortString(std::string_view(text)) {}
  TShortString(const std::string& text) : TShortString(std::string_view(text)) {}
  std::string_view View() const { return {Chars.data(), Length}; }
  bool operator==(const TShortString&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TShortString& text) { return out << text.View(); }

 private:
  std::uint8_t Length = 0;
  std::array<char, Capacity> Chars{};  // zero past Length, so that == compares the text alone
};

struct TCard {
  TShortString Name;        // Id in decimal + ".bmp"; kept for its record, no rule reads it
  std::uint8_t Active = 0;  // 1 for every dealt card; no rule reads it
  std::uint8_t Rank = 0;    // 1..13: the higher rank wins a duel
  std::uint8_t Id = 0;      // 0..51: place in the unshuffled deck; chooses the picture
  bool operator==(const TCard&) const = default;
};

// A pile owns its cards; moving a card copies it whole.
using TTalia = std::vector<TCard>;

void AppendCard(TTalia& pile, TCard card);

// Returns the card at position 0; the last card then fills position 0.
// So a hand h0 h1 h2 h3 is played as h0, h3, h2, h1. The pile must not be empty.
TCard TakeFirstCard(TTalia& pile);

void ClearPile(TTalia& pile);

// Appends copies of all cards of source, position 0 first; source stays as it is.
void AppendPile(TTalia& target, const TTalia& source);

// target (empty) receives source's cards in order; source becomes empty.
void MovePile(TTalia& source, TTalia& target);
