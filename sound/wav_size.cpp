// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wav_size.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The chunks before the samples are small; a file that hides its samples
// behind more than this is decoded to be measured.
constexpr std::size_t HeaderBytes = 64 << 10;

std::uint32_t Little(const unsigned char* at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

struct TFormat {
  std::uint32_t Tag = 0;
  std::uint32_t Channels = 0;
  std::uint32_t BlockAlign = 0;
  std::uint32_t Bits = 0;
};

// The decoded bytes of `data` bytes of samples in this format, at most.
std::optional<std::uint64_t> Decoded(const TFormat& format, std::uint64_t data) {
  if (format.Channels == 0) return std::nullopt;
  switch (format.Tag) {
    case 1:  // PCM; 24-bit samples become 32-bit ones
      return format.Bits == 24 ? data / 3 * 4 : data;
    case 3:  // IEEE float
      return data;
    case 6:  // A-law
    case 7:  // mu-law
      return data * 2;
    case 2:     // MS ADPCM: 7 header bytes a channel give 2 frames, each other byte 2 samples
    case 0x11: {  // IMA ADPCM: 4 header bytes a channel give 1 frame, each other byte 2 samples
      const std::uint32_t perChannel = format.BlockAlign / format.Channels;
      const std::uint32_t header = format.Tag == 2 ? 7 : 4;
      if (perChannel <= header) return std::nullopt;
      const std::uint64_t framesPerBlock = (perChannel - header) * 2 + (format.Tag == 2 ? 2 : 1);
      const std::uint64_t blocks = (data + format.BlockAlign - 1) / format.BlockAlign;
      return blocks * framesPerBlock * format.Channels * 2;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::uint64_t> DecodedBytesAtMost(int descriptor, std::int64_t fileSize) {
  std::vector<unsigned char> header(HeaderBytes);
  const ssize_t got = pread(descriptor, header.data(), header.size(), 0);
  if (got < 12 || std::memcmp(header.data(), "RIFF", 4) != 0 || std::memcmp(header.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  TFormat format;
  for (std::size_t at = 12; at + 8 <= static_cast<std::size_t>(got);) {
    const std::string_view id(reinterpret_cast<const char*>(header.data() + at), 4);
    const std::uint64_t size = Little(header.data() + at + 4, 4);
    const unsigned char* body = header.data() + at + 8;
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= static_cast<std::size_t>(got)) {
      format = {Little(body, 2), Little(body + 2, 2), Little(body + 12, 2), Little(body + 14, 2)};
      // WAVE_FORMAT_EXTENSIBLE names its format in its sub-format.
      if (format.Tag == 0xFFFE && size >= 40 && at + 8 + 26 <= static_cast<std::size_t>(got))
        format.Tag = Little(body + 24, 2);
    }
    if (id == "data") {
      // No more samples than the file holds, whatever the chunk claims.
      const std::uint64_t there = static_cast<std::uint64_t>(std::max<std::int64_t>(fileSize - (at + 8), 0));
      return Decoded(format, std::min(size, there));
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}
