// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/region.h"

TEST(Region, TheOutlineAndTheBandReadBack) {
  const auto outline = ParseRegion(OutlineRegion);
  // An ASSERT, since the lines below index into the points and must not run on a shorter list.
  ASSERT_EQ(outline.size(), 98u);
  EXPECT_EQ(outline.front(), (TPoint{144, 53}));
  EXPECT_EQ(outline[28], (TPoint{707, 145}));
  EXPECT_EQ(outline.back(), (TPoint{133, 58}));
  const auto band = ParseRegion(BandRegion);
  ASSERT_EQ(band.size(), 33u);
  EXPECT_EQ(band.front(), (TPoint{177, 45}));
  EXPECT_EQ(band[26], (TPoint{131, 77}));
  EXPECT_EQ(band.back(), (TPoint{162, 48}));
  // The outline lies within x 110..707 and y 46..500.
  for (const TPoint& p : outline) {
    // Both ends are included: point 28 lies right on x 707.
    EXPECT_TRUE(p.X >= 110 && p.X <= 707 && p.Y >= 46 && p.Y <= 500) << p.X << "," << p.Y;
  }
}

TEST(Region, MalformedTextsAreRefused) {
  // Among these are too few points, an odd count of numbers, an empty field, a sign and a space.
  // The last has six plain numbers, so only the size of its first can get it refused.
  for (const char* text : {"", "L", "1,2,3,4,5,6", "L1,2,3,4,5", "L1,2,3,4", "L1,2,x,4,5,6", "L1,2,,4,5,6",
                           "L1,2,3,4,5,6,", "L-1,2,3,4,5,6", "L1, 2,3,4,5,6", "L99999999,1,2,3,4,5"}) {
    EXPECT_THROW(ParseRegion(text), std::invalid_argument) << '"' << text << '"';
  }
  // Three points are the fewest accepted, and zero is a valid coordinate.
  EXPECT_EQ(ParseRegion("L0,0,10,0,0,10").size(), 3u);
}
