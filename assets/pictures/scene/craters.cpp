// SPDX-License-Identifier: GPL-3.0-or-later
#include "craters.h"

#include "assets/pictures/numeric.h"
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double BowlDepth = 0.22;   // of the radius
constexpr double FlatFloor = 0.75;   // of the bowl depth: big craters have flat floors
constexpr double RimHeight = 0.07;   // of the radius
constexpr double RimWidth = 0.2;     // of the radius
constexpr double ShadowLength = 0.5; // of the radius, for the low evening sun

// A crater placed by where it should appear in the picture.
Crater Seen(double px, double py, double pixelRadius, double relief = 1.0) {
  const double below = py - scene::Horizon;
  return {(px - scene::ViewCentreX) / below, scene::Focal / below, pixelRadius / below, relief};
}

bool OnTable(double px, double py) {
  const double dx = (px - scene::TableCentreX) / scene::TableRadiusX;
  const double dy = (py - scene::TableCentreY) / scene::TableRadiusY;
  return dx * dx + dy * dy < 1.0;
}

}  // namespace

std::vector<Crater> Craters() {
  std::vector<Crater> craters = {
      Seen(205, 452, 88), Seen(632, 462, 58), Seen(168, 312, 36),
      Seen(652, 318, 40), Seen(118, 210, 30), Seen(700, 228, 26),
  };
  std::mt19937 random(4711);
  while (craters.size() < 140) {
    const double px = 100 + UnitRandom(random) * 620;
    const double py = scene::Horizon + 4 + std::pow(UnitRandom(random), 1.6) * (500 - scene::Horizon);
    // Size grows towards the viewer so the scatter reads as one population.
    const double nearness = (py - scene::Horizon) / (500 - scene::Horizon);
    const double pixelRadius = (2.0 + 22.0 * std::pow(UnitRandom(random), 3.0)) * (0.3 + 1.2 * nearness);
    // On the card table only small pits and worn old craters.
    craters.push_back(Seen(px, py, pixelRadius, OnTable(px, py) && pixelRadius > 4.0 ? 0.25 : 1.0));
  }
  return craters;
}

Relief CraterRelief(const std::vector<Crater>& craters, double x, double z, double sunX, double sunZ) {
  Relief relief;
  for (const Crater& c : craters) {
    const double dx = x - c.x;
    const double dz = z - c.z;
    const double reach = c.radius * 1.8;
    if (std::abs(dx) > reach || std::abs(dz) > reach) continue;
    const double d = std::hypot(dx, dz);
    if (d > reach || d == 0.0) continue;
    const double r = d / c.radius;
    // Slope of the profile along the radius: bowl (parabola with a flat floor) plus rim ridge.
    double slope = 0.0;
    if (r < 1.0 && 1 - r * r < FlatFloor) slope += BowlDepth * 2 * r;
    const double u = (r - 1.0) / RimWidth;
    slope += RimHeight * std::exp(-u * u) * (-2 * u / RimWidth);
    relief.slopeX += c.relief * slope * dx / d;
    relief.slopeZ += c.relief * slope * dz / d;
    if (r < 1.0) {
      const double sx = dx + sunX * ShadowLength * c.radius;
      const double sz = dz + sunZ * ShadowLength * c.radius;
      const double lit = std::hypot(sx, sz) / c.radius;
      relief.shadow = std::max(relief.shadow, c.relief * Smooth(0.93, 1.03, lit) * Smooth(1.0, 0.94, r));
    }
  }
  return relief;
}
