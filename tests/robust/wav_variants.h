// SPDX-License-Identifier: GPL-3.0-or-later
// Music files in the WAV layouts a player's own file may come in: any rate,
// any channel count, 8-bit, 16-bit or float samples. A quiet tone, one second
// unless frames says otherwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>

enum class TWavSamples { Unsigned8, Signed16, Float32 };

inline std::string WavBytes(TWavSamples samples, int channels, int rate, int frames = -1) {
  const int bytes = samples == TWavSamples::Unsigned8 ? 1 : samples == TWavSamples::Signed16 ? 2 : 4;
  std::string data;
  for (int frame = 0; frame < (frames < 0 ? rate : frames); ++frame) {
    const double value = 0.1 * std::sin(2 * std::numbers::pi * 440 * frame / rate);
    for (int channel = 0; channel < channels; ++channel) {
      std::uint32_t word = 0;
      if (samples == TWavSamples::Unsigned8) word = static_cast<std::uint8_t>(128 + 127 * value);
      if (samples == TWavSamples::Signed16) word = static_cast<std::uint16_t>(static_cast<std::int16_t>(32767 * value));
      if (samples == TWavSamples::Float32) {
        const float f = static_cast<float>(value);
        std::memcpy(&word, &f, 4);
      }
      for (int i = 0; i < bytes; ++i) data += static_cast<char>(word >> (8 * i));
    }
  }
  std::string out;
  const auto put = [&out](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i));
  };
  out += "RIFF";
  put(static_cast<std::uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(samples == TWavSamples::Float32 ? 3 : 1, 2);  // 3: IEEE float
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * channels * bytes), 4);
  put(static_cast<std::uint32_t>(channels * bytes), 2);
  put(static_cast<std::uint32_t>(bytes * 8), 2);
  out += "data";
  put(static_cast<std::uint32_t>(data.size()), 4);
  return out + data;
}

// IMA ADPCM, mono at 22050 Hz, in blocks of 256 bytes: 505 frames of 16 bits
// each, so that the sound grows about four times as it is decoded.
inline std::string ImaAdpcmWavBytes(std::uint32_t blocks) {
  constexpr std::uint32_t BlockAlign = 256;
  constexpr std::uint32_t FramesPerBlock = 505;
  std::string out;
  const auto put = [&out](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i));
  };
  const std::uint32_t dataBytes = blocks * BlockAlign;
  out += "RIFF";
  put(4 + 8 + 20 + 8 + 4 + 8 + dataBytes, 4);
  out += "WAVEfmt ";
  put(20, 4);
  put(0x11, 2);  // IMA ADPCM
  put(1, 2);
  put(22050, 4);
  put(22050 * BlockAlign / FramesPerBlock, 4);
  put(BlockAlign, 2);
  put(4, 2);
  put(2, 2);  // the extra bytes: frames per block
  put(FramesPerBlock, 2);
  out += "fact";
  put(4, 4);
  put(blocks * FramesPerBlock, 4);
  out += "data";
  put(dataBytes, 4);
  // Each block: its first sample and step index in a 4-byte header, then
  // the nibbles; a quiet wobble rather than silence.
  std::string block(BlockAlign, '\0');
  for (std::uint32_t i = 4; i < BlockAlign; ++i) block[i] = static_cast<char>(i % 2 ? 0x17 : 0x71);
  for (std::uint32_t b = 0; b < blocks; ++b) out += block;
  return out;
}
