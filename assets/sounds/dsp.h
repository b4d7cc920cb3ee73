// SPDX-License-Identifier: GPL-3.0-or-later
// The signal pieces every sound is made of: noise and filters.
#pragma once

#include <cstdint>
#include <vector>

// CD rate for every file, so the game's player keeps one device format from
// the music to a fighting sound and back.
inline constexpr int SampleRate = 44100;

using TBuffer = std::vector<float>;

// Two channels of equal length, as every file is written.
struct TStereo {
  TBuffer left;
  TBuffer right;
};

// The sample index of a time in seconds.
inline std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * SampleRate + 0.5); }

// Grows the buffer so that it reaches that many samples.
void Reach(TBuffer& buffer, std::size_t samples);

double MidiFrequency(double midi);

// White noise in -1..1, the same for the same seed.
class TNoise {
public:
  explicit TNoise(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
  float Next();

private:
  std::uint32_t state;
};

// A second-order filter; its frequency may be moved while it runs.
class TBiquad {
public:
  enum class TKind { LowPass, HighPass, BandPass };
  TBiquad(TKind shape, double freq, double width);
  void Tune(double freq);
  float Process(float x);

private:
  TKind kind;
  double q;
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A gentle first-order low pass.
class TOnePole {
public:
  explicit TOnePole(double freq) { Tune(freq); }
  void Tune(double freq);
  float Process(float x) { return state += coefficient * (x - state); }

private:
  float coefficient = 0;
  float state = 0;
};
