// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the game's sound files as the tests check them: 16-bit PCM WAV only.
#pragma once

#include <string>
#include <vector>

struct TWav {
  int rate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  int formatTag = 0;
  // Samples scaled to -1..1, one vector a channel.
  std::vector<std::vector<float>> samples;

  std::size_t Frames() const { return samples.empty() ? 0 : samples[0].size(); }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

// Throws std::runtime_error for a file that is missing, not a RIFF WAVE, not
// PCM of 16 bits, or whose data is cut short.
TWav ReadWav(const std::string& path);
