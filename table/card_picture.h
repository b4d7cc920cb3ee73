// Which picture file shows a card: 26 faces serve the 52 cards.
#pragma once

#include <cstdint>
#include <string>

// "1.bmp" to "26.bmp": Id mod 26, with 0 read as 26.
std::string CardPictureName(std::uint8_t id);
