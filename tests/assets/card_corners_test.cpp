// SPDX-License-Identifier: GPL-3.0-or-later
// Cards are drawn over the table with the key colour left out, so each card
// picture must carry it in its four rounded corners and nowhere else.
#include "bmp_reader.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int CornerSpan = 5;  // a rounded corner never reaches further in

std::vector<std::string> AllCards() {
  std::vector<std::string> paths = {PicturePath("card_back.bmp")};
  for (int number = 1; number <= 26; ++number) paths.push_back(CardFacePath(number));
  return paths;
}

class CardCorners : public testing::TestWithParam<std::string> {};

TEST_P(CardCorners, KeyColourFillsExactlyTheFourRoundedCorners) {
  const Bmp card = ReadBmp(GetParam());
  ASSERT_EQ(card.width, CardWidth);
  ASSERT_EQ(card.height, CardHeight);
  std::set<std::pair<int, int>> keyed;
  for (int y = 0; y < card.height; ++y) {
    for (int x = 0; x < card.width; ++x) {
      if (card.At(x, y) == KeyColour) keyed.insert({x, y});
    }
  }
  EXPECT_EQ(keyed.size(), 48u);
  const int right = card.width - 1, bottom = card.height - 1;
  for (const auto& corner : {std::pair{0, 0}, std::pair{right, 0}, std::pair{0, bottom}, std::pair{right, bottom}}) {
    EXPECT_TRUE(keyed.contains(corner)) << "corner pixel " << corner.first << "," << corner.second;
  }
  for (const auto& [x, y] : keyed) {
    const bool nearSide = x < CornerSpan || x > right - CornerSpan;
    const bool nearEnd = y < CornerSpan || y > bottom - CornerSpan;
    EXPECT_TRUE(nearSide && nearEnd) << "key colour away from the corners at " << x << "," << y;
    // All four corners are cut alike.
    EXPECT_TRUE(keyed.contains({right - x, y})) << x << "," << y << " has no left-right twin";
    EXPECT_TRUE(keyed.contains({x, bottom - y})) << x << "," << y << " has no top-bottom twin";
  }
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
  return info.index == 0 ? std::string("card_back") : "face_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardCorners, testing::ValuesIn(AllCards()), CaseName);

}  // namespace
