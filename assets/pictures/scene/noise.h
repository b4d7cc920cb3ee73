// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded value noise for the landscape. Hash-based rather than drawn from a
// library generator so the pictures are the same with any standard library.
#pragma once

#include <cstdint>

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : seed_(seed) {}

  // Smooth noise in [-1, 1] with features about one unit apart.
  double At(double x, double y) const;

  // Octaves of At summed with halving amplitude, scaled back to about [-1, 1].
  // Octaves finer than `finest` units are left out, so distant ground does
  // not dissolve into pixel speckle.
  double Fractal(double x, double y, int octaves, double finest = 0.0) const;

  // A fixed pseudo-random value in [0, 1) for a lattice point.
  double Hash(std::int64_t x, std::int64_t y) const;

 private:
  std::uint32_t seed_;
};
