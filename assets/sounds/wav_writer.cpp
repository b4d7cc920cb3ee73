// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int Channels = 2;
constexpr int BytesPerSample = 2;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutSample(std::ofstream& out, float s) {
  // Clamping comes before scaling: 1.2 would otherwise give 39321, which does not fit 16 bits and
  // would wrap to a negative sample.
  const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
  Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, BytesPerSample);
}

}  // namespace

void WriteWav(const std::string& path, const TStereo& sound) {
  // Checked before the file is opened, so a mismatch leaves an existing file untouched.
  if (sound.left.size() != sound.right.size()) throw std::logic_error("channels of different length for " + path);
  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(sound.left.size() * Channels * BytesPerSample);
  out.write("RIFF", 4);
  // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, Channels, 2);
  Put(out, SampleRate, 4);
  Put(out, SampleRate * Channels * BytesPerSample, 4);
  Put(out, Channels * BytesPerSample, 2);
  Put(out, 8 * BytesPerSample, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (std::size_t i = 0; i < sound.left.size(); ++i) {
    PutSample(out, sound.left[i]);
    PutSample(out, sound.right[i]);
  }
  // A stream that failed to open or write stays failed, so this one check covers every step above.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}
