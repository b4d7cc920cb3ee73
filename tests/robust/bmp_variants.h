// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces written in the bitmap layouts a player's own file may come in,
// and in the broken shapes a damaged file takes. Plain bytes, written by hand,
// so that no image library's writer decides what the reader gets.
#pragma once

#include <cstdint>
#include <string>

enum class TBmpLayout { Bits1, Bits8, Bits24, Bits32, Rle8 };

// The colour the whole face shows, and the key colour of its bottom-left corner
// (4 × 4 pixels), which the card picture leaves out.
struct TRgb {
  std::uint8_t R, G, B;
};
inline constexpr TRgb FaceInk{20, 90, 200};
inline constexpr TRgb FaceKey{255, 0, 180};

namespace bmp_detail {

inline void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
inline void PutColour(std::string& out, TRgb colour, std::uint8_t fourth) {
  out += static_cast<char>(colour.B);
  out += static_cast<char>(colour.G);
  out += static_cast<char>(colour.R);
  out += static_cast<char>(fourth);
}
// Palette index 0 is the key, 1 the ink; row 0 is the bottom row.
inline int IndexAt(int x, int bottomUpRow) { return x < 4 && bottomUpRow < 4 ? 0 : 1; }

inline std::string Pixels(TBmpLayout layout, int width, int height) {
  std::string data;
  for (int row = 0; row < height; ++row) {
    std::string line;
    if (layout == TBmpLayout::Rle8) {
      // Encoded runs: (count, index) pairs, then the end of the line.
      for (int x = 0; x < width;) {
        const int index = IndexAt(x, row);
        int run = 0;
        while (x + run < width && run < 255 && IndexAt(x + run, row) == index) ++run;
        line += static_cast<char>(run);
        line += static_cast<char>(index);
        x += run;
      }
      line += std::string("\0\0", 2);
      data += line;
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const int index = IndexAt(x, row);
      const TRgb colour = index == 0 ? FaceKey : FaceInk;
      switch (layout) {
        case TBmpLayout::Bits1:
          if (x % 8 == 0) line += '\0';
          if (index) line.back() = static_cast<char>(line.back() | (0x80 >> (x % 8)));
          break;
        case TBmpLayout::Bits8: line += static_cast<char>(index); break;
        case TBmpLayout::Bits24: line += {static_cast<char>(colour.B), static_cast<char>(colour.G), static_cast<char>(colour.R)}; break;
        // The fourth byte of a 32-bit pixel is unused; writers leave it 0.
        case TBmpLayout::Bits32: PutColour(line, colour, 0); break;
        case TBmpLayout::Rle8: break;
      }
    }
    while (line.size() % 4) line += '\0';
    data += line;
  }
  if (layout == TBmpLayout::Rle8) data += std::string("\0\1", 2);
  return data;
}

}  // namespace bmp_detail

inline int BitsPerPixel(TBmpLayout layout) {
  switch (layout) {
    case TBmpLayout::Bits1: return 1;
    case TBmpLayout::Bits8: case TBmpLayout::Rle8: return 8;
    case TBmpLayout::Bits24: return 24;
    case TBmpLayout::Bits32: return 32;
  }
  return 0;
}

// A whole face in this layout. With claimWidth and claimHeight the header
// states another size than the pixels that follow it; without its palette an
// indexed face has the pixels right after the header.
inline std::string BmpBytes(TBmpLayout layout, int width, int height, int claimWidth = 0, int claimHeight = 0,
                            bool withPalette = true) {
  using namespace bmp_detail;
  const int bits = BitsPerPixel(layout);
  const int paletteSize = bits <= 8 && withPalette ? 2 : 0;
  const std::string pixels = Pixels(layout, width, height);
  const std::uint32_t offset = 14 + 40 + 4 * paletteSize;
  std::string out = "BM";
  Put32(out, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(claimWidth ? claimWidth : width));
  Put32(out, static_cast<std::uint32_t>(claimHeight ? claimHeight : height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, layout == TBmpLayout::Rle8 ? 1 : 0);
  Put32(out, static_cast<std::uint32_t>(pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, static_cast<std::uint32_t>(paletteSize));
  Put32(out, 0);
  if (paletteSize) {
    PutColour(out, FaceKey, 0);
    PutColour(out, FaceInk, 0);
  }
  return out + pixels;
}
