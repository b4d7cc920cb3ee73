// SPDX-License-Identifier: GPL-3.0-or-later
// The corner indices: every label starts at the same margin from the card's
// edges whatever its width, in both corners and at both scales, and only 6
// and 9 carry a bar under them, so that a corner seen upside down still
// tells them apart.
#include "card_faces_at_scale.h"

#include <gtest/gtest.h>

namespace {

// In picture units: where every label's ink begins, and the bar's rows.
constexpr int LabelLeft = 5, LabelTop = 6;
constexpr int LabelBottom = 23;  // past the lowest overshoot of a round digit
constexpr int BarTop = 24, BarBottom = 27;  // the pip below starts at 31
constexpr int ColumnRight = 25;  // the court cards' frame begins here
constexpr int Clear = 3;         // inside the card's border and cut corners

class CardIndex : public testing::TestWithParam<FaceAtScale> {};

TEST_P(CardIndex, StartsAtOneMarginAndOnlySixAndNineAreUnderlined) {
  const FaceAtScale face = GetParam();
  const int s = face.scale;
  const Bmp upright = ReadBmp(CardFacePath(face.number, s));
  ASSERT_EQ(upright.width, CardWidth * s);
  ASSERT_EQ(upright.height, CardHeight * s);
  const bool underlined = face.Rank() == 5 || face.Rank() == 8;

  for (const auto& [corner, picture] : {std::pair{"upper", upright}, std::pair{"lower", Turned(upright)}}) {
    SCOPED_TRACE(corner);
    const Box label = InkBox(picture, Clear * s, Clear * s, ColumnRight * s, LabelBottom * s);
    ASSERT_FALSE(label.Empty());
    // Antialiasing may leave the outermost half-covered pixel too faint to count.
    EXPECT_NEAR(label.left, LabelLeft * s, 1);
    EXPECT_NEAR(label.top, LabelTop * s, 1);

    const Box bar = InkBox(picture, Clear * s, BarTop * s, ColumnRight * s, BarBottom * s);
    if (underlined) {
      EXPECT_NEAR(bar.left, label.left, 1);
      EXPECT_NEAR(bar.right, label.right, 1);
      EXPECT_NEAR(bar.Height(), 2 * s, 1) << "the bar is one thin stroke";
    } else {
      EXPECT_TRUE(bar.Empty()) << "ink under the label from column " << bar.left;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaces, CardIndex, testing::ValuesIn(FacesOfRanks(1, 13)),
                         [](const auto& test) { return FaceCaseName(test.param); });

}  // namespace
