// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_picture.h"

#include "model/texts.h"

std::string CardPictureName(std::uint8_t id) {
  const int n = id % 26;
  return std::to_string(n == 0 ? 26 : n) + ".bmp";
}

int CardPictureNumber(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  for (int number = 1; number <= 26; ++number)
    if (name == std::to_string(number) + ".bmp") return number;
  return 0;
}

// Faces 1..13 are hearts, 14..26 spades; within a suit number mod 13 (0 read
// as 13) counts the ranks from the two up to the ace.
std::string_view CardRankName(int number) {
  const int rank = number % 13 == 0 ? 13 : number % 13;
  return RankSpoken[rank - 1];
}

std::string CardSpokenName(int number) {
  const std::string_view suit = number <= 13 ? HeartsSpoken : SpadesSpoken;
  return std::string(CardRankName(number)) + " " + std::string(suit);
}
