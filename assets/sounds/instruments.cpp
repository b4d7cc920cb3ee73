/*
 * Adds single notes into a shared buffer, so chords and overlapping notes sum. Each instrument
 * reaches far enough for the note and its release, then multiplies a wavetable tone by Envelope
 * sample by sample. Brass moves between two tables, the pad averages two detuned ones, and the
 * bass filters a saw and adds a sine.
 */
#include "instruments.h"

#include "wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Linear attack to full level, then exponential fall towards sustain while
// the note is held, then a release to silence.
double Envelope(double t, double seconds, double attack, double holdDecay, double sustain, double release) {
  // Both branches give 1 at the end of the attack, so the level does not jump there.
  double level = t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-(t - attack) / holdDecay);
  if (t > seconds) {
    // The release scales whatever level the note has reached, even within the attack. Halfway
    // through it a quarter is left; past its end the level must be forced to 0, since the square
    // would rise again.
    const double fall = (t - seconds) / release;
    level *= fall >= 1 ? 0 : (1 - fall) * (1 - fall);
  }
  return level;
}

}  // namespace

void AddBrass(TBuffer& out, double start, double seconds, double freq, double gain) {
  // Open brass rolls off above a few kHz; a plain saw would buzz.
  const TWavetable bright(freq, [freq](int k) { return 1.0 / (k * (1 + std::pow(k * freq / 2500, 2))); });
  // Only five harmonics, falling quickly, for the mellow end of the tone.
  const TWavetable dark(freq, [](int k) { return k <= 5 ? 1.0 / (k * k) : 0.0; });
  const double release = 0.09;
  const std::size_t first = At(start);
  const std::size_t count = At(seconds + release);
  Reach(out, first + count);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double level = Envelope(t, seconds, 0.03, 0.25, 0.75, release);
    // The lip settles onto the pitch from slightly below; vibrato comes later.
    const double scoop = 1 - 0.012 * std::exp(-t / 0.025);
    const double vibrato = 1 + 0.0045 * std::min(1.0, std::max(0.0, (t - 0.22) / 0.2)) * std::sin(TwoPi * 5.3 * t);
    // Phase is summed step by step, in cycles, because the pitch moves; freq * t would make it
    // jump with every change of scoop or vibrato.
    phase += freq * scoop * vibrato / SampleRate;
    // Brightness falls from the speaking note to 0.3 and follows the level, so the release darkens
    // as well.
    const double brightness = std::clamp(0.3 + 0.7 * std::exp(-t / 0.15), 0.0, 1.0) * level;
    const double sample = dark.At(phase) + brightness * (bright.At(phase) - dark.At(phase));
    out[first + i] += static_cast<float>(gain * level * sample);
  }
}

void AddPad(TBuffer& out, double start, double seconds, double freq, double gain) {
  const auto soft = [](int k) { return k <= 12 ? 1.0 / (k * (1 + 0.15 * k)) : 0.0; };
  const TWavetable low(freq * 0.997, soft);
  const TWavetable high(freq * 1.003, soft);
  const double release = 0.35;
  const std::size_t first = At(start);
  const std::size_t count = At(seconds + release);
  Reach(out, first + count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double level = Envelope(t, seconds, 0.25, 1.0, 0.85, release);
    // The voices lie 0.3 % either side of the note: at 440 Hz they beat about 2.6 times a second.
    // The 0.3 offset keeps them from starting in step.
    const double sample = 0.5 * (low.At(freq * 0.997 * t) + high.At(freq * 1.003 * t + 0.3));
    out[first + i] += static_cast<float>(gain * level * sample);
  }
}

void AddBass(TBuffer& out, double start, double seconds, double freq, double gain) {
  const TWavetable saw(freq, [](int k) { return 1.0 / k; });
  const double release = 0.05;
  const std::size_t first = At(start);
  const std::size_t count = At(seconds + release);
  Reach(out, first + count);
  TOnePole lowPass(1500);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double level = Envelope(t, seconds, 0.006, 0.18, 0.6, release);
    // The cutoff closes from 1580 Hz towards 180 Hz and stands near 695 Hz after 0.07 s. The sine
    // bypasses the filter, so the fundamental stays firm.
    lowPass.Tune(180 + 1400 * std::exp(-t / 0.07));
    const float body = lowPass.Process(saw.At(freq * t));
    const double sample = 0.7 * body + 0.5 * std::sin(TwoPi * freq * t);
    out[first + i] += static_cast<float>(gain * level * sample);
  }
}
