// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: 32 x 32 in a 16-colour palette, and renderings of the
// same design at the other sizes desktops ask for, and as SVG.
#include "picture_files.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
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

// How many of the pixels two pictures of one size cover alike (alpha of at
// least half), and how many the first covers.
struct TCoverage {
  int Opaque = 0;
  int Disagreeing = 0;
};
TCoverage Compare(const QImage& a, const QImage& b) {
  TCoverage coverage;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const bool covered = qAlpha(a.pixel(x, y)) >= 128;
      coverage.Opaque += covered;
      coverage.Disagreeing += covered != (qAlpha(b.pixel(x, y)) >= 128);
    }
  }
  return coverage;
}

QImage Scaled(const QImage& image, int size) {
  return image.convertToFormat(QImage::Format_ARGB32)
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

class IconSize : public testing::TestWithParam<int> {};

// A larger icon shrunk to 32 pixels covers the same pixels as the 32-pixel
// one; a smaller one, those of the 256-pixel icon shrunk to its size.
TEST_P(IconSize, IsTheSmallDesignAtItsSize) {
  const int size = GetParam();
  const QImage icon = Load("icon_" + std::to_string(size) + ".png");
  ASSERT_EQ(icon.size(), QSize(size, size));
  const int common = std::min(size, 32);
  const QImage reference = size < 32 ? Load("icon_256.png") : Load("icon.png");
  const TCoverage coverage = Compare(Scaled(icon, common), Scaled(reference, common));
  EXPECT_GT(coverage.Opaque, common * common / 3);
  EXPECT_LE(coverage.Disagreeing, common * common / 40);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize, testing::Values(16, 22, 24, 48, 64, 128, 256, 512));

// The scalable icon, drawn at 256 pixels, is the design the 256-pixel icon shows.
TEST(Icon, ScalableIconIsTheSameDesign) {
  QSvgRenderer svg(QString::fromStdString(PicturePath("icon.svg")));
  ASSERT_TRUE(svg.isValid());
  QImage drawn(256, 256, QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  svg.render(&painter);
  painter.end();
  const TCoverage coverage = Compare(drawn, Load("icon_256.png"));
  EXPECT_GT(coverage.Opaque, 256 * 256 / 3);
  EXPECT_LE(coverage.Disagreeing, 256 * 256 / 100);
}

}  // namespace
