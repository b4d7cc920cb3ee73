// SPDX-License-Identifier: GPL-3.0-or-later
// A deliberately strict reader for the game's BMP files: it accepts only the
// one layout the game uses (uncompressed 24-bit, BITMAPINFOHEADER, bottom-up)
// and reports every header field it checked, so a test can say which is off.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

struct Bmp {
  // Header fields as stored.
  std::uint32_t fileSize = 0;
  std::uint32_t pixelOffset = 0;
  std::uint32_t infoSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: bottom-up
  std::uint16_t planes = 0;
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint64_t actualFileSize = 0;
  // Pixels top row first, whatever the file's row order.
  std::vector<Rgb> pixels;

  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Throws std::runtime_error when the file cannot be read or is not a 24-bit
// uncompressed bottom-up BMP whose data fits the file.
Bmp ReadBmp(const std::string& path);
