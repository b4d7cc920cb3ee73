// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/colour.h"
#include "noise.h"
#include "assets/pictures/numeric.h"
#include "scene.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Works in scene units: a pixel's row and column divided by ScaleOf give y and x, so the picture
// keeps its layout at another scale.
void PaintGradientAndNebula(QImage& image) {
  const int scale = ScaleOf(image);
  const Noise nebula(7);
  const Colour zenith{4, 5, 16};
  const Colour dust{70, 40, 110};
  for (int row = 0; row < image.height(); ++row) {
    const double y = static_cast<double>(row) / scale;
    // t runs from 0 at SkyTop to 1 at the horizon. The clamp also keeps pow below from a negative
    // base, which with the exponent 2.2 would give NaN.
    const double t = std::clamp((y - scene::SkyTop) / (scene::Horizon - scene::SkyTop), 0.0, 1.0);
    // Rows are written as QRgb, so the image must have a 32-bit format.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < image.width(); ++column) {
      const double x = static_cast<double>(column) / scale;
      // The exponent holds the upper sky dark: halfway down, t = 0.5 gives a glow weight of only
      // about 0.22.
      Colour c = Mix(zenith, HorizonGlow(x), std::pow(t, 2.2));
      // A faint dust lane runs slantwise across the sky.
      const double lane = std::exp(-std::pow((y - 95.0 + (x - 400.0) * 0.12) / 22.0, 2));
      // Dividing x by more than y stretches the clouds sideways. Negative noise is cut to zero,
      // which leaves gaps in the lane.
      const double cloud = std::max(0.0, nebula.Fractal(x / 70.0, y / 30.0, 5) + 0.15);
      c = Mix(c, dust, std::min(1.0, lane * cloud * 0.55));
      line[column] = ToRgb(c);
    }
  }
}

// The seed is fixed and each star takes its random values in the same order, so another draw in
// the loop would move all later stars.
void PaintStars(QImage& image) {
  std::mt19937 random(1979);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Plus adds light to the sky already painted instead of covering it.
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 420; ++i) {
    const double x = 100.0 + UnitRandom(random) * 620.0;
    const double y = 40.0 + UnitRandom(random) * (scene::Horizon - 40.0);
    // Cubing makes most stars faint: a draw of 0.5 becomes 0.125, and a halo needs a draw above
    // about 0.82.
    const double brightness = std::pow(UnitRandom(random), 3.0);
    const double warmth = UnitRandom(random);
    // Stars fade into the glow near the horizon.
    const double fade = 1.0 - std::clamp((y - 100.0) / (scene::Horizon - 100.0), 0.0, 1.0);
    const int level = static_cast<int>(40 + 215 * brightness * fade);
    // Warmth shares a slight tint between red and blue. The caps are needed because level alone
    // can reach 255, the top of QColor's range.
    const QColor colour(std::min(255, level + static_cast<int>(20 * warmth)), level,
                        std::min(255, level + static_cast<int>(25 * (1 - warmth))));
    if (brightness > 0.55) {
      QRadialGradient halo(QPointF(x, y), 3.2);
      halo.setColorAt(0.0, colour);
      halo.setColorAt(0.35, QColor(colour.red() / 3, colour.green() / 3, colour.blue() / 3));
      // Black adds no light under Plus, so the halo ends without a visible rim.
      halo.setColorAt(1.0, Qt::black);
      painter.setBrush(halo);
      painter.drawEllipse(QPointF(x, y), 3.2, 3.2);
    } else {
      painter.setBrush(colour);
      painter.drawEllipse(QPointF(x, y), 0.6, 0.6);
    }
  }
}

// A small ringed moon in the gap between the left deck and the outcome box.
void PaintMoon(QImage& image) {
  const QPointF centre(296.0, 104.0);
  const double radius = 8.5;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Move first, then turn: the other order would swing the moon's centre around the image corner.
  painter.translate(centre);
  painter.rotate(-18.0);
  QPen ring(QColor(190, 170, 150, 170), 1.4);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(ring);
  // The far half of the ring first, then the moon, then the near half over it.
  painter.drawArc(QRectF(-radius * 1.9, -radius * 0.5, radius * 3.8, radius), 0, 180 * 16);
  // The highlight sits up and left of the centre. The opposite edge lies about 1.57 radii from it,
  // so it nearly reaches the dark last stop at 1.6.
  QRadialGradient body(QPointF(-radius * 0.4, -radius * 0.4), radius * 1.6);
  body.setColorAt(0.0, QColor(236, 208, 170));
  body.setColorAt(0.6, QColor(170, 120, 110));
  body.setColorAt(1.0, QColor(40, 24, 44));
  painter.setPen(Qt::NoPen);
  painter.setBrush(body);
  painter.drawEllipse(QPointF(0, 0), radius, radius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(ring);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
  // the lower half.
  painter.drawArc(QRectF(-radius * 1.9, -radius * 0.5, radius * 3.8, radius), 180 * 16, 180 * 16);
}

}  // namespace

Colour HorizonGlow(double x) {
  // The sun has just set behind the left hills: the horizon glows there.
  const Colour haze{52, 34, 78};
  const Colour sunset{112, 56, 74};
  // A bell curve around x = 150: the sunset's weight is 0.6 there and about 0.22 at x = 380, one
  // width away.
  return Mix(haze, sunset, 0.6 * std::exp(-std::pow((x - 150.0) / 230.0, 2)));
}

// The gradient overwrites every pixel, so it must come first; the moon comes last to cover the
// stars behind it.
void PaintSky(QImage& image) {
  PaintGradientAndNebula(image);
  PaintStars(image);
  PaintMoon(image);
}
