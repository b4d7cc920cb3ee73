// SPDX-License-Identifier: GPL-3.0-or-later
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

// Reads both channels by the left one's length, so the right must be at least as long.
double Loudness(const TStereo& sound) {
  // ebur128_destroy wants the address of the pointer, hence the small deleter, which also frees
  // the state when an exception is thrown.
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(2, SampleRate, EBUR128_MODE_I), [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!state) throw std::runtime_error("cannot measure loudness");
  std::vector<float> frames;
  frames.reserve(2 * sound.left.size());
  for (std::size_t i = 0; i < sound.left.size(); ++i) {
    frames.push_back(sound.left[i]);
    frames.push_back(sound.right[i]);
  }
  double lufs = 0;
  // The count is in frames, one per pair of samples, not in floats. Silence measures as minus
  // infinity, which isfinite turns into an error.
  if (ebur128_add_frames_float(state.get(), frames.data(), sound.left.size()) != EBUR128_SUCCESS ||
      ebur128_loudness_global(state.get(), &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs))
    throw std::runtime_error("cannot measure loudness of a sound shorter than 0.4 s or silent");
  return lufs;
}

double PeakDb(const TStereo& sound) {
  float peak = 1e-9f;
  for (const TBuffer* channel : {&sound.left, &sound.right})
    for (const float s : *channel) peak = std::max(peak, std::abs(s));
  return 20 * std::log10(peak);
}

void SetLoudness(TStereo& sound, double lufs, double peakLimitDb, const char* name) {
  const double gainDb = lufs - Loudness(sound);
  // A gain moves the peak by the same number of decibels, so the limit is checked before any
  // sample changes. From -20 to -16 LUFS is +4 dB: a peak of -4 would land on 0 and be refused
  // under a limit of -1.1.
  if (PeakDb(sound) + gainDb > peakLimitDb)
    throw std::runtime_error(std::string(name) + " would peak at " + std::to_string(PeakDb(sound) + gainDb) +
                             " dBFS at " + std::to_string(lufs) + " LUFS");
  const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
  for (TBuffer* channel : {&sound.left, &sound.right})
    for (float& s : *channel) s *= gain;
}
