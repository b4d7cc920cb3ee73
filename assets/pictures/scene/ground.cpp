// SPDX-License-Identifier: GPL-3.0-or-later
#include "ground.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/colour.h"
#include "craters.h"
#include "noise.h"
#include "assets/pictures/numeric.h"
#include "scene.h"
#include "sky.h"

#include <algorithm>
#include <cmath>

namespace {

// Low evening sun from the left and a little towards the viewer.
constexpr double SunX = -0.80, SunZ = -0.22, SunUp = 0.38;

class Shader {
 public:
  Shader() : rough_(11), patches_(23), warp_(31), craters_(Craters()) {
    const double length = std::hypot(SunX, SunZ, SunUp);
    sunX_ = SunX / length;
    sunZ_ = SunZ / length;
    sunUp_ = SunUp / length;
    const double flat = std::hypot(SunX, SunZ);
    flatX_ = SunX / flat;
    flatZ_ = SunZ / flat;
  }

  Colour At(double px, double py) const {
    const double below = std::max(py - scene::Horizon, 0.35);
    const double z = scene::Focal / below;
    const double x = (px - scene::ViewCentreX) / below;
    const double pixel = z / below;  // ground size of one pixel, along z

    // The card table: a smooth dark plain with a ragged shore.
    const double tx = (px - scene::TableCentreX) / scene::TableRadiusX;
    const double ty = (py - scene::TableCentreY) / scene::TableRadiusY;
    const double shore = std::sqrt(tx * tx + ty * ty) + 0.3 * warp_.Fractal(x * 0.9, z * 0.9, 5, pixel * 0.9);
    const double plain = Smooth(1.0, 0.7, shore);

    // Bumps from the noise, by finite differences at about a pixel's size.
    const double step = std::max(0.004, pixel * 0.5);
    const double grain = 3.0;
    const double amplitude = 0.10 * (1.0 - 0.8 * plain);
    auto height = [&](double gx, double gz) {
      return amplitude * rough_.Fractal(gx * grain, gz * grain, 8, pixel * grain * 1.5) / grain;
    };
    const double h = height(x, z);
    double slopeX = (height(x + step, z) - h) / step;
    double slopeZ = (height(x, z + step) - h) / step;
    const Relief relief = CraterRelief(craters_, x, z, flatX_, flatZ_);
    slopeX += relief.slopeX;
    slopeZ += relief.slopeZ;

    const double norm = std::hypot(slopeX, slopeZ, 1.0);
    const double facing = (-slopeX * sunX_ - slopeZ * sunZ_ + sunUp_) / norm;
    const double direct = std::max(0.0, facing) / sunUp_ * (1.0 - 0.9 * relief.shadow);
    // Slopes facing up catch more of the dim sky light.
    const double skyLight = 0.5 + 0.5 / norm;

    const Colour highland{152, 112, 88};
    const Colour basalt{56, 54, 72};
    const double patch = 1.0 + 0.3 * patches_.Fractal(x * 0.4, z * 0.4, 6, pixel * 0.4);
    const Colour albedo = Scale(Mix(highland, basalt, plain), patch);
    const Colour sun{0.62, 0.52, 0.46};
    const Colour sky{0.22, 0.22, 0.34};
    Colour c{albedo.r * (sun.r * direct + sky.r * skyLight), albedo.g * (sun.g * direct + sky.g * skyLight),
             albedo.b * (sun.b * direct + sky.b * skyLight)};
    // Distance haze, then a darkening towards the viewer's feet.
    c = Mix(c, HorizonGlow(px), 1.0 - std::exp(-z / 22.0));
    c = Scale(c, 1.0 - 0.25 * Smooth(380.0, 520.0, py));
    return c;
  }

 private:
  Noise rough_, patches_, warp_;
  std::vector<Crater> craters_;
  double sunX_, sunZ_, sunUp_, flatX_, flatZ_;
};

}  // namespace

void PaintGround(QImage& image) {
  const Shader shader;
  const int scale = ScaleOf(image);
  // Samples a pixel side smooth crater rims and fine grain; a doubled picture
  // takes fewer a pixel, and still more a picture unit.
  const int samples = scale == 1 ? 3 : 2;
  for (int row = static_cast<int>(scene::Horizon) * scale; row < image.height(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < image.width(); ++column) {
      Colour sum;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          const Colour c = shader.At((column + (i + 0.5) / samples) / scale, (row + (j + 0.5) / samples) / scale);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      line[column] = ToRgb(Scale(sum, 1.0 / (samples * samples)));
    }
  }
}
