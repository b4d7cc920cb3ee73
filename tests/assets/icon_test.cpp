// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: 32 x 32 in a 16-colour palette, and larger renderings
// of the same design for desktops that ask for them.
#include "picture_files.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

QImage Load(const std::string& name) { return QImage(QString::fromStdString(PicturePath(name))); }

TEST(Icon, SmallIconUsesAtMostSixteenColours) {
  const QImage icon = Load("icon.png");
  ASSERT_EQ(icon.size(), QSize(32, 32));
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
  }
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 4) << "an icon needs a few colours to be readable";
}

class LargeIcon : public testing::TestWithParam<int> {};

// Shrunk to 32 pixels, a large icon covers the same pixels as the small one.
TEST_P(LargeIcon, IsTheSmallDesignAtItsSize) {
  const int size = GetParam();
  const QImage large = Load("icon_" + std::to_string(size) + ".png");
  ASSERT_EQ(large.size(), QSize(size, size));
  const QImage shrunk = large.convertToFormat(QImage::Format_ARGB32)
                            .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage small = Load("icon.png").convertToFormat(QImage::Format_ARGB32);
  int disagreeing = 0, opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool a = qAlpha(shrunk.pixel(x, y)) >= 128;
      opaque += a;
      disagreeing += a != (qAlpha(small.pixel(x, y)) >= 128);
    }
  }
  EXPECT_GT(opaque, 32 * 32 / 3);
  EXPECT_LE(disagreeing, 32 * 32 / 40);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeIcon, testing::Values(48, 64, 128, 256));

}  // namespace
