// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Never shortens the buffer; samples already there are kept and new ones are silent.
void Reach(TBuffer& buffer, std::size_t samples) {
  if (buffer.size() < samples) buffer.resize(samples, 0.0f);
}

// Note 69 is 440 Hz and twelve steps double it, so 57 gives 220 Hz.
double MidiFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A xorshift step: a state of zero would stay zero and return -1 for ever.
float TNoise::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

TBiquad::TBiquad(TKind shape, double freq, double width) : kind(shape), q(width) { Tune(freq); }

// Changes the coefficients but not the stored samples, so a sweep runs on without a restart. The
// clamp keeps the frequency below half the sample rate.
void TBiquad::Tune(double freq) {
  const double w = 2 * std::numbers::pi * std::clamp(freq, 10.0, 0.49 * SampleRate) / SampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  switch (kind) {
    case TKind::LowPass:
      b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
      break;
    case TKind::HighPass:
      b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
      break;
    case TKind::BandPass:  // peak gain 1
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  b0 /= a0, b1 /= a0, b2 /= a0;
  a1 = -2 * c / a0;
  a2 = (1 - alpha) / a0;
}

float TBiquad::Process(float x) {
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  // The older sample must be moved before the newer one overwrites it.
  x2 = x1, x1 = x;
  y2 = y1, y1 = y;
  return static_cast<float>(y);
}

void TOnePole::Tune(double freq) {
  coefficient = static_cast<float>(1.0 - std::exp(-2 * std::numbers::pi * freq / SampleRate));
}
