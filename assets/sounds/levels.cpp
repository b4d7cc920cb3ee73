// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The floor keeps the logarithm finite: a silent or empty sound reads -180 dB.
double PeakDb(const TBuffer& sound) {
  float peak = 0;
  for (const float s : sound) peak = std::max(peak, std::abs(s));
  return 20 * std::log10(std::max(peak, 1e-9f));
}

void NormalizePeak(TBuffer& sound, double peakDb) {
  // A peak of 0.5 raised to 0 dB gets a gain of 2. Silence stays silent, as its gain is large but
  // finite.
  const auto gain = static_cast<float>(std::pow(10.0, (peakDb - PeakDb(sound)) / 20));
  for (float& s : sound) s *= gain;
}

void Saturate(TBuffer& sound, double drive) {
  const auto d = static_cast<float>(drive);
  // tanh stays within -1..1: a peak of 1 with drive 2.5 comes out near 0.987.
  for (float& s : sound) s = std::tanh(d * s);
}

void FadeEdges(TBuffer& sound, double inSeconds, double outSeconds) {
  const auto shape = [](std::size_t i, std::size_t n) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / n));
  };
  // In a sound shorter than a fade, the fade shrinks to its length and both may overlap.
  const std::size_t fadeIn = std::min(At(inSeconds), sound.size());
  for (std::size_t i = 0; i < fadeIn; ++i) sound[i] *= shape(i, fadeIn);
  const std::size_t fadeOut = std::min(At(outSeconds), sound.size());
  for (std::size_t i = 0; i < fadeOut; ++i) sound[sound.size() - 1 - i] *= shape(i, fadeOut);
}

void RemoveRumble(TBuffer& sound, double freq) {
  TBiquad highPass(TBiquad::TKind::HighPass, freq, 0.707);
  for (float& s : sound) s = highPass.Process(s);
}
