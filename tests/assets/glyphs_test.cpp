// SPDX-License-Identifier: GPL-3.0-or-later
// The caption band's button glyphs are set pixel by pixel: white frame, black
// inside, a white mark; any blur or shifted row shows at this size.
#include "bmp_reader.h"
#include "picture_files.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct GlyphCase {
  const char* file;
  std::function<bool(int x, int y)> mark;
};

bool Frame(int x, int y) { return x == 0 || y == 0 || x == 15 || y == 15; }
bool InMark(int v) { return v >= 3 && v <= 12; }

const GlyphCase Glyphs[] = {
    {"minimise.bmp", [](int x, int y) { return y == 12 && InMark(x); }},
    {"close.bmp", [](int x, int y) { return InMark(x) && InMark(y) && (x == y || x == 15 - y); }},
};

void PrintTo(const GlyphCase& c, std::ostream* out) { *out << c.file; }

class Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Glyph, IsPixelExact) {
  const Bmp glyph = ReadBmp(PicturePath(GetParam().file));
  ASSERT_EQ(glyph.width, 16);
  ASSERT_EQ(glyph.height, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool white = Frame(x, y) || GetParam().mark(x, y);
      EXPECT_EQ(glyph.At(x, y), (white ? Rgb{255, 255, 255} : Rgb{0, 0, 0})) << "pixel " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Caption, Glyph, testing::ValuesIn(Glyphs),
                         [](const testing::TestParamInfo<GlyphCase>& test) {
                           return std::string(test.param.file).substr(0, std::string(test.param.file).find('.'));
                         });

}  // namespace
