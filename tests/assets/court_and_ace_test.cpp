// SPDX-License-Identifier: GPL-3.0-or-later
// The jack, queen and king are drawn figures, the same turned half round, in
// their suit's colours; each ace is one large solid pip in the card's middle.
#include "card_faces_at_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The court cards' frame, inside its border line, in picture units.
constexpr int FrameLeft = 27, FrameRight = 84, FrameTop = 27, FrameBottom = 125;
constexpr int MiddleRow = CardHeight / 2;

bool SkinTone(Rgb c) { return c.r > 200 && c.g >= 160 && c.g <= 232 && c.b >= 120 && c.b <= 210 && c.r - c.b > 30; }
bool RedCloth(Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool NavyCloth(Rgb c) { return c.r < 80 && c.b > c.r + 10; }

class CourtCard : public testing::TestWithParam<FaceAtScale> {};

TEST_P(CourtCard, IsOneFigureTurnedHalfRoundInTheSuitsColours) {
  const FaceAtScale face = GetParam();
  const int s = face.scale;
  const Bmp card = ReadBmp(CardFacePath(face.number, s));
  ASSERT_EQ(card.width, CardWidth * s);
  ASSERT_EQ(card.height, CardHeight * s);

  int upperSkin = 0, lowerSkin = 0, cloth = 0, unlike = 0, pixels = 0;
  double difference = 0;
  for (int y = FrameTop * s; y < FrameBottom * s; ++y) {
    for (int x = FrameLeft * s; x < FrameRight * s; ++x) {
      const Rgb c = card.At(x, y);
      const Rgb twin = card.At(card.width - 1 - x, card.height - 1 - y);
      const int d = std::abs(c.r - twin.r) + std::abs(c.g - twin.g) + std::abs(c.b - twin.b);
      difference += d;
      unlike += d > 48;
      ++pixels;
      (y < MiddleRow * s ? upperSkin : lowerSkin) += SkinTone(c);
      cloth += face.Hearts() ? RedCloth(c) : NavyCloth(c);
    }
  }
  // Turned, thin lines and dots fall on the pixel grid a little otherwise, so
  // a few edges differ; another figure below would differ by tens on average
  // and in a third of its pixels.
  EXPECT_LT(difference / pixels, 3.0) << "the lower half is not the upper one turned round";
  EXPECT_LT(unlike, pixels / 40);
  // A face and a hand in each half: over a hundred skin pixels a half at
  // scale 1, even behind the king's beard.
  EXPECT_GT(upperSkin, 60 * s * s);
  EXPECT_GT(lowerSkin, 60 * s * s);
  EXPECT_GT(cloth, 300 * s * s) << (face.Hearts() ? "too little red cloth" : "too little dark blue cloth");
}

INSTANTIATE_TEST_SUITE_P(JacksQueensKings, CourtCard, testing::ValuesIn(FacesOfRanks(10, 12)),
                         [](const auto& test) { return FaceCaseName(test.param); });

class Ace : public testing::TestWithParam<FaceAtScale> {};

TEST_P(Ace, IsOneLargeSolidPipInTheMiddle) {
  const int s = GetParam().scale;
  const Bmp card = ReadBmp(CardFacePath(GetParam().number, s));
  const Box pip = InkBox(card, FrameLeft * s, FrameTop * s, FrameRight * s, FrameBottom * s);
  ASSERT_FALSE(pip.Empty());
  EXPECT_GE(pip.Width(), 54 * s);
  EXPECT_GE(pip.Height(), 54 * s);
  EXPECT_NEAR((pip.left + pip.right + 1) / 2.0, CardWidth * s / 2.0, s);
  EXPECT_NEAR((pip.top + pip.bottom + 1) / 2.0, CardHeight * s / 2.0, 2 * s);
  int ink = 0;
  for (int y = pip.top; y <= pip.bottom; ++y) {
    for (int x = pip.left; x <= pip.right; ++x) ink += Ink(card.At(x, y));
  }
  EXPECT_GT(ink, pip.Width() * pip.Height() / 2) << "the pip is an outline, not a solid sign";
}

INSTANTIATE_TEST_SUITE_P(BothSuits, Ace, testing::ValuesIn(FacesOfRanks(13, 13)),
                         [](const auto& test) { return FaceCaseName(test.param); });

}  // namespace
