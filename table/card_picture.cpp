#include "card_picture.h"

std::string CardPictureName(std::uint8_t id) {
  const int n = id % 26;
  return std::to_string(n == 0 ? 26 : n) + ".bmp";
}
