// SPDX-License-Identifier: GPL-3.0-or-later
// The card faces tell the player rank and suit: picture n is rank n mod 13
// (0 read as 13; ranks 1..13 are 2..10, W, D, K, A), hearts for 1..13 and
// spades for 14..26.
#include "bmp_reader.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// Red and black ink both drop the green channel far below the paper's.
bool Ink(Rgb c) { return c.g < 140; }
bool RedInk(Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; }

std::vector<Bmp> ReadFaces() {
  std::vector<Bmp> faces;
  for (int number = 1; number <= 26; ++number) faces.push_back(ReadBmp(CardFacePath(number)));
  return faces;
}

class CardFaces : public testing::Test {
 protected:
  static void SetUpTestSuite() { faces = new std::vector<Bmp>(ReadFaces()); }
  static void TearDownTestSuite() {
    delete faces;
    faces = nullptr;
  }
  static const Bmp& Face(int number) { return faces->at(number - 1); }
  static inline const std::vector<Bmp>* faces = nullptr;
};

TEST_F(CardFaces, HeartsAreRedAndSpadesHaveNoRed) {
  for (int number = 1; number <= 26; ++number) {
    int red = 0;
    for (const Rgb c : Face(number).pixels) red += RedInk(c);
    if (number <= 13) {
      EXPECT_GT(red, 100) << "picture " << number << " should be a red heart";
    } else {
      EXPECT_EQ(red, 0) << "picture " << number << " should be a black spade";
    }
  }
}

// The same rank is lettered identically in both suits; the index lettering
// sits in the top-left corner above the small suit sign.
TEST_F(CardFaces, BothSuitsLetterEachRankAlike) {
  for (int number = 1; number <= 13; ++number) {
    const Bmp& heart = Face(number);
    const Bmp& spade = Face(number + 13);
    int differing = 0;
    for (int y = 0; y < 27; ++y) {
      for (int x = 0; x < 28; ++x) differing += std::abs(heart.At(x, y).g - spade.At(x, y).g) > 8;
    }
    EXPECT_EQ(differing, 0) << "pictures " << number << " and " << number + 13;
  }
}

TEST_F(CardFaces, NoTwoFacesAreAlike) {
  for (int a = 1; a <= 26; ++a) {
    for (int b = a + 1; b <= 26; ++b) EXPECT_NE(Face(a).pixels, Face(b).pixels) << a << " and " << b;
  }
}

// Counts the separate ink blobs in the field between the two corner indices.
int PipsInField(const Bmp& face) {
  constexpr int Left = 27, Right = 83, Top = 18, Bottom = 133;
  std::vector<std::array<int, 2>> stack;
  std::vector<bool> seen(face.pixels.size(), false);
  int blobs = 0;
  for (int y = Top; y <= Bottom; ++y) {
    for (int x = Left; x <= Right; ++x) {
      if (seen[y * face.width + x] || !Ink(face.At(x, y))) continue;
      ++blobs;
      stack.push_back({x, y});
      seen[y * face.width + x] = true;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        for (const auto [dx, dy] : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < Left || nx > Right || ny < Top || ny > Bottom) continue;
          if (seen[ny * face.width + nx] || !Ink(face.At(nx, ny))) continue;
          seen[ny * face.width + nx] = true;
          stack.push_back({nx, ny});
        }
      }
    }
  }
  return blobs;
}

TEST_F(CardFaces, NumberCardsShowAsManyPipsAsTheirRank) {
  // Ranks 1..9 are the number cards 2..10.
  for (int number = 1; number <= 26; ++number) {
    const int rank = number % 13;
    if (rank < 1 || rank > 9) continue;
    EXPECT_EQ(PipsInField(Face(number)), rank + 1) << "picture " << number;
  }
}

}  // namespace
