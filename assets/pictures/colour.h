// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point colour for the per-pixel painting of the landscape.
#pragma once

#include <QRgb>

#include <algorithm>

struct Colour {
  double r = 0, g = 0, b = 0;
};

// t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot.
inline Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Colour Scale(Colour c, double f) { return {c.r * f, c.g * f, c.b * f}; }

inline Colour FromRgb(QRgb c) {
  return {static_cast<double>(qRed(c)), static_cast<double>(qGreen(c)), static_cast<double>(qBlue(c))};
}

inline QRgb ToRgb(Colour c) {
  // Clamping comes before rounding, so 255 becomes 255.5 and truncates back to 255, while 127.6
  // rounds to 128.
  auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
  return qRgb(channel(c.r), channel(c.g), channel(c.b));
}
