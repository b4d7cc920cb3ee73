// SPDX-License-Identifier: GPL-3.0-or-later
#include "hills.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/colour.h"
#include "noise.h"
#include "scene.h"
#include "sky.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Ridge {
  std::uint32_t seed;
  double base, height, spacing;
  double darkness;  // nearer ridges show less of the haze
};

// Height above the horizon, in pixels, of a ridge at column x: sharp crests
// from folded noise, so the hills look eroded rather than rolling.
double RidgeTop(const Ridge& ridge, const Noise& noise, double x) {
  const double crest = 1.0 - std::abs(noise.Fractal(x / ridge.spacing, 0.5, 5));
  return ridge.base + ridge.height * crest * crest;
}

}  // namespace

void PaintHills(QImage& image) {
  const int scale = ScaleOf(image);
  const double pixel = 1.0 / scale;
  const Colour rock{16, 12, 26};
  const Colour sunlit{130, 78, 84};
  const Ridge ridges[] = {{101, 4.0, 30.0, 90.0, 0.45}, {202, 1.0, 14.0, 45.0, 0.7}};
  for (const Ridge& ridge : ridges) {
    const Noise noise(ridge.seed);
    const Noise grain(ridge.seed + 1);
    for (int column = 0; column < image.width(); ++column) {
      const double x = column * pixel;
      const double centre = x + pixel / 2;
      const double top = scene::Horizon - RidgeTop(ridge, noise, centre);
      // Slopes rising to the right face the sunset on the left and catch its light.
      const double rise = RidgeTop(ridge, noise, centre + 4.0) - RidgeTop(ridge, noise, centre - 4.0);
      const double facing = std::clamp(rise * 0.25, 0.0, 1.0);
      const Colour body = Mix(HorizonGlow(x), rock, ridge.darkness);
      for (int row = static_cast<int>(std::floor(top * scale)); row < static_cast<int>(scene::Horizon * scale); ++row) {
        const double y = row * pixel;
        // Antialias the crest by how much of the pixel lies below it.
        const double cover = std::clamp((y + pixel - top) * scale, 0.0, 1.0);
        const double belowCrest = y + pixel / 2 - top;
        const double light = facing * std::exp(-belowCrest / 3.5) * 0.4 + std::exp(-belowCrest / 1.2) * 0.15;
        Colour c = Mix(body, sunlit, light);
        c = Scale(c, 1.0 + 0.1 * grain.Fractal(x / 5.0, y / 5.0, 3));
        // The foot of the hills sinks into the haze over the far plain.
        c = Mix(c, HorizonGlow(x), 0.6 * std::clamp(1.0 - (scene::Horizon - y) / 8.0, 0.0, 1.0));
        image.setPixel(column, row, ToRgb(Mix(FromRgb(image.pixel(column, row)), c, cover)));
      }
    }
  }
}
