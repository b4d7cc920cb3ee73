// SPDX-License-Identifier: GPL-3.0-or-later
// One cycle of a tone holding only the harmonics that fit below the Nyquist
// limit for its pitch, so that high notes do not alias.
#pragma once

#include <functional>
#include <vector>

class TWavetable {
public:
  // amplitude(k) of harmonic k = 1, 2, ...; the cycle is scaled to a peak of 1.
  TWavetable(double freq, const std::function<double(int)>& amplitude);
  // phase in cycles, any value.
  float At(double phase) const;

private:
  std::vector<float> table;
};
