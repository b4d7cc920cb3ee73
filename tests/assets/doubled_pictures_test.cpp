// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn again at twice the size for doubled screens: each is the
// plain picture, sharper, with the key colour on exactly the same places so
// that the planet still fills the doubled window outline and cards keep
// their corners.
#include "bmp_reader.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TPair {
  std::string plain, doubled;
};

void PrintTo(const TPair& pair, std::ostream* out) { *out << pair.doubled; }

std::vector<TPair> Pairs() {
  std::vector<TPair> pairs;
  std::istringstream names(WOJNA_DOUBLED_PICTURES);
  for (std::string name; std::getline(names, name, ',');)
    pairs.push_back({PicturePath(name + ".bmp"), PicturePath(name + "@2x.bmp")});
  for (int number = 1; number <= 26; ++number)
    pairs.push_back({CardFacePath(number), CardFacePath(number, 2)});
  return pairs;
}

class DoubledPicture : public testing::TestWithParam<TPair> {};

TEST_P(DoubledPicture, KeepsTheKeyColourPixelForPixelAndLooksLikeThePlainOne) {
  const Bmp plain = ReadBmp(GetParam().plain);
  const Bmp doubled = ReadBmp(GetParam().doubled);
  ASSERT_EQ(doubled.width, plain.width * 2);
  ASSERT_EQ(doubled.height, plain.height * 2);
  int keyMoved = 0;
  double difference = 0;
  int shown = 0;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      const Rgb below = plain.At(x, y);
      int r = 0, g = 0, b = 0;
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Rgb c = doubled.At(2 * x + dx, 2 * y + dy);
        keyMoved += (c == KeyColour) != (below == KeyColour);
        r += c.r, g += c.g, b += c.b;
      }
      if (below == KeyColour) continue;
      // Each square of four, blurred to one pixel, is about the plain pixel.
      difference += std::abs(r / 4.0 - below.r) + std::abs(g / 4.0 - below.g) + std::abs(b / 4.0 - below.b);
      ++shown;
    }
  }
  EXPECT_EQ(keyMoved, 0) << "the doubled picture is cut otherwise than the plain one";
  ASSERT_GT(shown, 0);
  EXPECT_LT(difference / shown / 3, 3.0) << "the doubled picture does not look like the plain one";
}

std::string CaseName(const testing::TestParamInfo<TPair>& info) {
  const std::string& path = info.param.plain;
  const std::string file = path.substr(path.find_last_of('/') + 1);
  return (info.index < 5 ? "" : "face_") + file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(All, DoubledPicture, testing::ValuesIn(Pairs()), CaseName);

}  // namespace
