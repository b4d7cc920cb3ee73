// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise.h"

#include <algorithm>
#include <cmath>

double Noise::Hash(std::int64_t x, std::int64_t y) const {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^
                    static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL ^ seed_ * 0x165667B19E3779F9ULL;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 29;
  return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 53);
}

double Noise::At(double x, double y) const {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double a = Hash(ix, iy);
  const double b = Hash(ix + 1, iy);
  const double c = Hash(ix, iy + 1);
  const double d = Hash(ix + 1, iy + 1);
  const double top = a + (b - a) * tx;
  const double bottom = c + (d - c) * tx;
  return 2.0 * (top + (bottom - top) * ty) - 1.0;
}

double Noise::Fractal(double x, double y, int octaves, double finest) const {
  double sum = 0.0;
  double amplitude = 1.0;
  double total = 0.0;
  double scale = 1.0;
  for (int i = 0; i < octaves; ++i) {
    // Fade an octave out as its features approach the finest allowed size;
    // it still counts in the total, so faded noise is flatter, not louder.
    double weight = 1.0;
    if (finest > 0.0) weight = std::clamp(1.0 / (scale * finest) - 1.0, 0.0, 1.0);
    // Each octave is shifted so their lattices do not line up.
    if (weight > 0.0) sum += weight * amplitude * At(x * scale + 17.3 * i, y * scale - 9.1 * i);
    total += amplitude;
    amplitude *= 0.5;
    scale *= 2.0;
  }
  return sum / total;
}
