// SPDX-License-Identifier: GPL-3.0-or-later
// Finds, in a recording of what the player handed to the device, the frame of
// the sound at which the last play resumed. The sound is a ramp whose every
// sample is its own frame number plus RampBase, so no sample of it is silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::int16_t RampBase = 1000;
inline constexpr int RampFrames = 30000;

inline std::vector<std::int16_t> Ramp() {
  std::vector<std::int16_t> samples(RampFrames);
  for (int i = 0; i < RampFrames; ++i) samples[i] = static_cast<std::int16_t>(RampBase + i);
  return samples;
}

// Raw 16-bit mono, as the disk audio driver writes it.
inline std::vector<std::int16_t> ReadRecording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  return samples;
}

// Frames of the sound before the last resume, or nothing if the recording
// shows no play after a pause. A resume may fade in, so the ramp is read
// where it runs clean and counted back to where the sound came in.
inline std::optional<int> ResumedFrame(const std::vector<std::int16_t>& recorded, int minGap = 400) {
  std::optional<std::size_t> onset;
  std::size_t silent = 0;
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    if (recorded[i] == 0) {
      ++silent;
      continue;
    }
    if (silent >= static_cast<std::size_t>(minGap) && i > silent) onset = i;
    silent = 0;
  }
  if (!onset) return std::nullopt;
  constexpr std::size_t CleanRun = 64;
  for (std::size_t j = *onset; j + CleanRun < recorded.size(); ++j) {
    std::size_t k = 1;
    while (k <= CleanRun && recorded[j + k] - recorded[j + k - 1] == 1) ++k;
    if (k > CleanRun) return recorded[j] - RampBase - static_cast<int>(j - *onset);
  }
  return std::nullopt;
}
