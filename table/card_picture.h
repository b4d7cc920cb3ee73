// SPDX-License-Identifier: GPL-3.0-or-later
// Which picture file shows a card: 26 faces serve the 52 cards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "1.bmp" to "26.bmp": Id mod 26, with 0 read as 26.
std::string CardPictureName(std::uint8_t id);

// The number of the face a picture path names ("…/karty/7.bmp" → 7); 0 when
// it names none of the 26.
int CardPictureNumber(const std::string& path);

// What face `number` (1..26) shows, in words: "dziesiątka kier", "as pik".
std::string CardSpokenName(int number);

// Its rank alone, all a duel looks at: "dziesiątka", "as".
std::string_view CardRankName(int number);
