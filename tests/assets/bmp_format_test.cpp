// SPDX-License-Identifier: GPL-3.0-or-later
// Every BMP the game loads: the one layout and the exact size it expects,
// and pixels that an independent decoder (Qt's) reads the same way.
#include "bmp_reader.h"
#include "picture_files.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

namespace {

// Runs two checks over a table of picture paths with their expected sizes. The table is built once
// when the suite is instantiated, and each entry becomes a test of its own, named after its file.
// One check looks at the header fields and file size that ReadBmp reports, the other compares its
// pixels with those of QImage. Wrong bit depth or compression never reaches an expectation,
// because ReadBmp throws first.
struct BmpCase {
  std::string path;
  int width, height;
};

std::vector<BmpCase> AllBmps() {
  std::vector<BmpCase> cases = {
      {PicturePath("background.bmp"), 794, 575}, {PicturePath("card_back.bmp"), CardWidth, CardHeight},
      {PicturePath("banner.bmp"), 240, 40},      {PicturePath("minimise.bmp"), 16, 16},
      {PicturePath("close.bmp"), 16, 16},        {PicturePath("fonderka.bmp"), 128, 64},
      {PicturePath("magazine.bmp"), 111, 39},
  };
  for (int number = 1; number <= 26; ++number) cases.push_back({CardFacePath(number), CardWidth, CardHeight});
  return cases;
}

// GoogleTest finds this by argument-dependent lookup and prints the path in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BmpCase& c, std::ostream* out) { *out << c.path; }

class BmpFormat : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpFormat, IsUncompressed24BitBottomUpWithExactSize) {
  const BmpCase& c = GetParam();
  const Bmp bmp = ReadBmp(c.path);
  EXPECT_EQ(bmp.width, c.width);
  EXPECT_EQ(bmp.height, c.height);
  EXPECT_EQ(bmp.infoSize, 40u) << "expected a BITMAPINFOHEADER";
  EXPECT_EQ(bmp.planes, 1u);
  EXPECT_EQ(bmp.pixelOffset, 54u) << "no palette or gap before the pixels";
  // Rows are rounded up to a multiple of 4 bytes: width 111 takes 333 bytes, stored as 336, so 39
  // rows and the header make 13158 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(c.width) * 3 + 3) / 4 * 4;
  EXPECT_EQ(bmp.actualFileSize, 54 + stride * c.height) << "rows must be padded to 4 bytes, nothing more";
  EXPECT_EQ(bmp.fileSize, bmp.actualFileSize);
}

TEST_P(BmpFormat, QtDecodesTheSamePixels) {
  const BmpCase& c = GetParam();
  const Bmp bmp = ReadBmp(c.path);
  const QImage image(QString::fromStdString(c.path));
  ASSERT_FALSE(image.isNull());
  // Sizes must agree before the loop, which indexes both pictures with the same coordinates.
  ASSERT_EQ(image.size(), QSize(bmp.width, bmp.height));
  int differing = 0;
  for (int y = 0; y < bmp.height; ++y) {
    for (int x = 0; x < bmp.width; ++x) {
      const QRgb q = image.pixel(x, y);
      differing += !(bmp.At(x, y) == Rgb{static_cast<std::uint8_t>(qRed(q)), static_cast<std::uint8_t>(qGreen(q)),
                                          static_cast<std::uint8_t>(qBlue(q))});
    }
  }
  EXPECT_EQ(differing, 0);
}

std::string CaseName(const testing::TestParamInfo<BmpCase>& info) {
  std::string name = info.param.path.substr(info.param.path.find_last_of('/') + 1);
  // The folder prefix keeps a card face apart from a picture of the same file name, since names
  // must be unique within the suite.
  name = (info.param.path.find("/karty/") != std::string::npos ? "karty_" : "") + name;
  for (char& ch : name) {
    // Test names may hold only letters, digits and underscores, so close.bmp becomes close_bmp.
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BmpFormat, testing::ValuesIn(AllBmps()), CaseName);

}  // namespace
