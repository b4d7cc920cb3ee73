// SPDX-License-Identifier: GPL-3.0-or-later
// The main window is cut to the planet's outline and the background fills
// it exactly: key colour all around, never inside, caption band in place.
#include "bmp_reader.h"
#include "picture_files.h"
#include "base/region.h"

#include <QPolygon>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

// Checks the pixels of background.bmp against region texts and fixed coordinates. The suite reads
// the picture once into a shared static pointer, which the tests only read, so they can run in any
// order. Region texts become QRegions here with odd-even filling, so where a polygon overlaps
// itself twice the area counts as outside.
QRegion Area(std::string_view text) {
  QPolygon polygon;
  for (const TPoint& point : ParseRegion(text)) polygon << QPoint(point.X, point.Y);
  return QRegion(polygon, Qt::OddEvenFill);
}

class Background : public testing::Test {
 protected:
  static void SetUpTestSuite() { picture = new Bmp(ReadBmp(PicturePath("background.bmp"))); }
  static void TearDownTestSuite() {
    delete picture;
    picture = nullptr;
  }
  static inline const Bmp* picture = nullptr;
};

TEST_F(Background, KeyColourIsExactlyTheOutsideOfTheOutline) {
  ASSERT_EQ(picture->width, 794);
  ASSERT_EQ(picture->height, 575);
  const QRegion planet = Area(OutlineRegion);
  // Two separate counts tell a hole inside the outline from picture left over outside it; one sum
  // would hide which happened.
  int keyInside = 0, notKeyOutside = 0;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      const bool key = picture->At(x, y) == KeyColour;
      const bool inside = planet.contains(QPoint(x, y));
      keyInside += inside && key;
      notKeyOutside += !inside && !key;
    }
  }
  EXPECT_EQ(keyInside, 0) << "holes punched into the planet";
  EXPECT_EQ(notKeyOutside, 0) << "picture left outside the outline";
}

TEST_F(Background, ButtonBoxesHaveWhiteOnePixelFrames) {
  for (const QPoint corner : {QPoint(609, 59), QPoint(633, 59)}) {
    // Each step checks one pixel on all four sides of a 16 by 16 box, so the first box covers
    // columns 609 to 624. Corner pixels are checked twice, which does no harm.
    for (int i = 0; i < 16; ++i) {
      for (const QPoint p : {QPoint(i, 0), QPoint(i, 15), QPoint(0, i), QPoint(15, i)}) {
        const QPoint at = corner + p;
        EXPECT_EQ(picture->At(at.x(), at.y()), (Rgb{255, 255, 255})) << "frame pixel " << at.x() << "," << at.y();
      }
    }
    const Rgb inner = picture->At(corner.x() + 1, corner.y() + 1);
    EXPECT_NE(inner, (Rgb{255, 255, 255})) << "the frame is one pixel wide";
  }
}

TEST_F(Background, CaptionBandIsBlueWhereThePlanetShowsIt) {
  const QRegion band = Area(BandRegion).intersected(Area(OutlineRegion));
  int pixels = 0, blue = 0;
  // The rectangles of a QRegion do not overlap, so each pixel counts once. bottom() and right()
  // are inclusive, hence <=.
  for (const QRect& rect : band) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const Rgb c = picture->At(x, y);
        ++pixels;
        // The sum is done in int and cannot wrap: white gives 255 > 295, which is false, so
        // lettering and frames do not count as blue.
        blue += c.b > c.r + 40 && c.b > c.g;
      }
    }
  }
  ASSERT_GT(pixels, 10000);
  // The title and the two button boxes take the rest.
  EXPECT_GT(blue, pixels * 8 / 10);
}

}  // namespace
