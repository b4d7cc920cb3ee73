// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavetable.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::size_t Size = 2048;

}  // namespace

// The extra entry past the cycle lets At interpolate after the last sample without wrapping its
// index.
TWavetable::TWavetable(double freq, const std::function<double(int)>& amplitude) : table(Size + 1, 0.0f) {
  // Some room for vibrato and pitch glides above freq.
  const int harmonics = std::max(1, static_cast<int>(0.42 * SampleRate / freq));
  for (int k = 1; k <= harmonics; ++k) {
    const double a = amplitude(k);
    if (a == 0) continue;
    for (std::size_t i = 0; i < Size; ++i)
      table[i] += static_cast<float>(a * std::sin(2 * std::numbers::pi * k * static_cast<double>(i) / Size));
  }
  // Starting just above zero keeps the division below defined when every amplitude is zero.
  float peak = 1e-9f;
  for (std::size_t i = 0; i < Size; ++i) peak = std::max(peak, std::abs(table[i]));
  for (float& s : table) s /= peak;
  // Copied after the scaling, so both ends of the cycle match.
  table[Size] = table[0];
}

float TWavetable::At(double phase) const {
  // Taking away the floor also wraps negative phases: -0.25 becomes 0.75, position 1536.
  const double position = (phase - std::floor(phase)) * Size;
  const auto index = static_cast<std::size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  return table[index] + fraction * (table[index + 1] - table[index]);
}
