// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_reader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Reads a little-endian number of up to four bytes: 0x44 0xAC becomes 0xAC44, which is 44100.
// Going through an unsigned byte stops values from 0x80 up from spreading their sign into the
// higher bits.
std::uint32_t Get(const std::vector<char>& bytes, std::size_t at, int count) {
  if (at + count > bytes.size()) throw std::runtime_error("WAV cut short");
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

}  // namespace

TWav ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(path + " is no RIFF WAVE");
  TWav wav;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size. Chunks
  // other than these two are stepped over.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    const std::uint32_t size = Get(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      wav.formatTag = static_cast<int>(Get(bytes, body, 2));
      wav.channels = static_cast<int>(Get(bytes, body + 2, 2));
      wav.rate = static_cast<int>(Get(bytes, body + 4, 4));
      wav.bitsPerSample = static_cast<int>(Get(bytes, body + 14, 2));
    } else if (id == "data") {
      // The format must come before the data: until a "fmt " chunk is read these fields are 0, and
      // the file is refused here.
      if (wav.formatTag != 1 || wav.bitsPerSample != 16 || wav.channels < 1)
        throw std::runtime_error(path + " is not 16-bit PCM");
      if (body + size > bytes.size()) throw std::runtime_error(path + ": data cut short");
      // 400 bytes of stereo make 400 / (2 * 2) = 100 frames; an incomplete last frame is dropped.
      const std::size_t frames = size / (2 * wav.channels);
      wav.samples.assign(wav.channels, std::vector<float>(frames));
      // The cast to 16 signed bits restores the sign: 0x8000 becomes -32768 and so -1.0, while
      // 32767 stays just below 1.
      for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < wav.channels; ++c)
          wav.samples[c][f] = static_cast<std::int16_t>(Get(bytes, body + 2 * (f * wav.channels + c), 2)) / 32768.0f;
      return wav;
    }
    // Chunks are padded to even length: one at 12 with 5 bytes of body is followed by the next at
    // 12 + 8 + 5 + 1 = 26.
    at = body + size + (size & 1);
  }
  throw std::runtime_error(path + " has no data");
}
