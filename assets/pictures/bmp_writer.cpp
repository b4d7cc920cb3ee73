// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::int32_t PixelsPerMetre = 2835;  // 72 dpi

// Low byte first, as BMP stores its numbers, whatever the host's byte order: 24 goes out as 0x18,
// 0x00.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(value & 0xFF);
  out.push_back(value >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back((value >> shift) & 0xFF);
}

}  // namespace

void WriteBmp(const QImage& image, const QString& path) {
  // The copy loop below reads scan lines as QRgb values, which needs 32 bits a pixel whatever
  // format the caller passes.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const auto width = static_cast<std::uint32_t>(rgb.width());
  const auto height = static_cast<std::uint32_t>(rgb.height());
  // BMP rows are padded to a multiple of four bytes: a width of 111 needs 333 bytes, which rounds
  // up to 336.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = stride * height;
  const std::uint32_t offset = FileHeaderSize + InfoHeaderSize;

  std::vector<std::uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + pixelBytes);
  Put32(out, 0);  // reserved
  Put32(out, offset);

  Put32(out, InfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: rows run bottom-up
  Put16(out, 1);       // planes
  Put16(out, 24);      // bits per pixel
  Put32(out, 0);       // BI_RGB, no compression
  Put32(out, pixelBytes);
  Put32(out, PixelsPerMetre);
  Put32(out, PixelsPerMetre);
  Put32(out, 0);  // colours used: all
  Put32(out, 0);  // important colours: all

  for (int y = rgb.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      // 24-bit BMP pixels are stored blue, green, red.
      out.push_back(qBlue(line[x]));
      out.push_back(qGreen(line[x]));
      out.push_back(qRed(line[x]));
    }
    // Adds the 0 to 3 padding bytes that make the row exactly `stride` long; without them later
    // rows would be read shifted.
    out.resize(out.size() + (stride - width * 3), 0);
  }

  std::ofstream file(path.toStdString(), std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A failed open leaves the stream in a failed state too, so this test also reports a path that
  // could not be opened.
  if (!file) throw std::runtime_error("cannot write " + path.toStdString());
}
