// SPDX-License-Identifier: GPL-3.0-or-later
// The craters pitting the planet's ground, in ground coordinates: x across
// the view, z away from the eye, both in eye heights.
#pragma once

#include <vector>

struct Crater {
  double x = 0, z = 0, radius = 0;
  double relief = 1.0;  // below 1: an old crater, worn shallow
};

// A few placed landmarks around the card table and a seeded scatter of
// smaller ones.
std::vector<Crater> Craters();

struct Relief {
  double slopeX = 0, slopeZ = 0;  // height gradient
  double shadow = 0;               // 0 lit .. 1 in a crater wall's shadow
};

// The craters' shape at a ground point. The sun direction (sunX, sunZ) is
// horizontal and points towards the sun.
Relief CraterRelief(const std::vector<Crater>& craters, double x, double z, double sunX, double sunZ);
