// SPDX-License-Identifier: GPL-3.0-or-later
#include "percussion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Long enough for an exponential decay to fall 80 dB.
std::size_t DecayLength(double decaySeconds) { return At(decaySeconds * 9.2); }

}  // namespace

void AddThump(TBuffer& out, double start, const TThump& thump) {
  const std::size_t first = At(start);
  const std::size_t count = DecayLength(thump.decaySeconds);
  Reach(out, first + count);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // The frequency starts at `from` and closes in on `to`: after one sweepSeconds about 37% of
    // the gap is left, so 150 falling to 50 stands near 87 Hz.
    const double freq = thump.to + (thump.from - thump.to) * std::exp(-t / thump.sweepSeconds);
    // Phase is summed in cycles, sample by sample, because the frequency keeps moving; multiplying
    // the current frequency by t would bend the pitch wrongly.
    phase += freq / SampleRate;
    // The one-millisecond ramp starts the level at zero, so the thump enters without a click.
    const double level = std::min(1.0, t / 0.001) * std::exp(-t / thump.decaySeconds);
    out[first + i] += static_cast<float>(thump.gain * level * std::sin(2 * std::numbers::pi * phase));
  }
}

// The caller's noise generator advances once for each sample written, so the order of bursts
// sharing it affects their sound.
void AddNoiseBurst(TBuffer& out, double start, const TNoiseBurst& burst, TNoise& noise) {
  const std::size_t first = At(start);
  const std::size_t count = At(burst.attackSeconds) + DecayLength(burst.decaySeconds);
  Reach(out, first + count);
  TBiquad filter(burst.kind, burst.freq, burst.q);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    // With a zero attack the first branch is never taken, so nothing is divided by zero.
    const double level = t < burst.attackSeconds ? t / burst.attackSeconds
                                                 : std::exp(-(t - burst.attackSeconds) / burst.decaySeconds);
    out[first + i] += static_cast<float>(burst.gain * level * filter.Process(noise.Next()));
  }
}

void AddModes(TBuffer& out, double start, const std::vector<TMode>& modes) {
  const std::size_t first = At(start);
  for (const TMode& mode : modes) {
    // Partials close to half the sample rate are dropped, since above it they would fold back as
    // false lower pitches.
    if (mode.freq >= 0.48 * SampleRate) continue;
    const std::size_t count = DecayLength(mode.decaySeconds);
    Reach(out, first + count);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / SampleRate;
      out[first + i] += static_cast<float>(mode.gain * std::exp(-t / mode.decaySeconds) *
                                           std::sin(2 * std::numbers::pi * mode.freq * t));
    }
  }
}
