// SPDX-License-Identifier: GPL-3.0-or-later
// Small numeric helpers shared by the landscape's painters.
#pragma once

#include <algorithm>
#include <random>

// 0 below edge0, 1 beyond edge1, a smooth S between (edge1 may be below edge0).
inline double Smooth(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A value in [0, 1) from the generator's raw output: the library's
// distributions may differ between implementations, this does not.
inline double UnitRandom(std::mt19937& random) { return (random() >> 8) * (1.0 / 16777216.0); }
