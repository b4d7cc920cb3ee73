// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_measures.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using TState = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

// The mode decides which question the returned state can answer, so each caller asks for the mode
// that matches its query.
TState Measured(const TWav& wav, int mode) {
  // ebur128_destroy takes the address of the pointer, hence the small deleter around it.
  TState state(ebur128_init(static_cast<unsigned>(wav.channels), static_cast<unsigned long>(wav.rate), mode),
               [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!state) throw std::runtime_error("ebur128_init failed");
  std::vector<float> frames;
  frames.reserve(wav.Frames() * wav.channels);
  // The library wants interleaved frames, while TWav keeps one vector a channel: stereo goes in as
  // left 0, right 0, left 1, right 1.
  for (std::size_t f = 0; f < wav.Frames(); ++f)
    for (int c = 0; c < wav.channels; ++c) frames.push_back(wav.samples[c][f]);
  if (ebur128_add_frames_float(state.get(), frames.data(), wav.Frames()) != EBUR128_SUCCESS)
    throw std::runtime_error("ebur128_add_frames_float failed");
  return state;
}

}  // namespace

double Loudness(const TWav& wav) {
  double lufs = 0;
  // The temporary state lives until the whole condition is evaluated, so the raw pointer stays
  // valid during the call.
  if (ebur128_loudness_global(Measured(wav, EBUR128_MODE_I).get(), &lufs) != EBUR128_SUCCESS)
    throw std::runtime_error("no loudness");
  return lufs;
}

double LoudnessRange(const TWav& wav) {
  double range = 0;
  if (ebur128_loudness_range(Measured(wav, EBUR128_MODE_LRA).get(), &range) != EBUR128_SUCCESS)
    throw std::runtime_error("no loudness range");
  return range;
}

double PeakDb(const TWav& wav) {
  float peak = 0;
  for (const auto& channel : wav.samples)
    for (const float s : channel) peak = std::max(peak, std::abs(s));
  // Half of full scale gives about -6 dB. Silence gets a fixed floor, as the logarithm of 0 would
  // be minus infinity.
  return peak > 0 ? 20 * std::log10(peak) : -200.0;
}

// The range is clipped to each channel's end, and n counts the samples really read, so a window
// running past the end is not diluted. An empty range leaves the sum at 0 and never divides.
double RmsDb(const TWav& wav, std::size_t first, std::size_t count) {
  double sum = 0;
  std::size_t n = 0;
  for (const auto& channel : wav.samples)
    for (std::size_t f = first; f < std::min(first + count, channel.size()); ++f, ++n) sum += double{channel[f]} * channel[f];
  return sum > 0 ? 10 * std::log10(sum / static_cast<double>(n)) : -200.0;
}
