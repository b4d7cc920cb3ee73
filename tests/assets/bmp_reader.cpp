// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Loads a whole file into memory, decodes its header with this little-endian helper, and copies
// the pixels into a top-down array. Checks come before the steps that rely on them, and each
// failure throws with the path in its message. The helper starts at the highest byte, so the bytes
// 20 03 (hex) give 0x0320, or 800.
std::uint32_t Le(const std::vector<std::uint8_t>& data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data.at(at + i);
  return value;
}

}  // namespace

Bmp ReadBmp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The last header field read ends at byte 33, so 54 bytes cover them all.
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') throw std::runtime_error(path + ": not a BMP");

  Bmp bmp;
  bmp.actualFileSize = data.size();
  bmp.fileSize = Le(data, 2, 4);
  bmp.pixelOffset = Le(data, 10, 4);
  bmp.infoSize = Le(data, 14, 4);
  bmp.width = static_cast<std::int32_t>(Le(data, 18, 4));
  bmp.height = static_cast<std::int32_t>(Le(data, 22, 4));
  bmp.planes = static_cast<std::uint16_t>(Le(data, 26, 2));
  bmp.bitsPerPixel = static_cast<std::uint16_t>(Le(data, 28, 2));
  bmp.compression = Le(data, 30, 4);
  // A negative height would mean rows stored top-down. Refusing sizes below 1 here also keeps the
  // unsigned casts below from turning them into huge numbers.
  if (bmp.bitsPerPixel != 24 || bmp.compression != 0 || bmp.width <= 0 || bmp.height <= 0) {
    throw std::runtime_error(path + ": not an uncompressed bottom-up 24-bit BMP");
  }

  const std::size_t stride = (static_cast<std::size_t>(bmp.width) * 3 + 3) / 4 * 4;
  if (bmp.pixelOffset + stride * bmp.height > data.size()) throw std::runtime_error(path + ": pixel data cut short");
  bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
  for (int y = 0; y < bmp.height; ++y) {
    // The last stored row is the top one: with height 40, y = 0 reads stored row 39.
    const std::size_t row = bmp.pixelOffset + stride * (bmp.height - 1 - y);
    for (int x = 0; x < bmp.width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * 3;
      // The file stores blue, green, red.
      bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x] = {data[at + 2], data[at + 1], data[at]};
    }
  }
  return bmp;
}
