// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <QList>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

namespace {

using Rgb = std::array<double, 3>;

// Squared, with no root taken, since the results are only compared, alone or multiplied by a
// count. A difference of 10 in green gives 59, in blue only 11.
double Distance(const Rgb& a, const Rgb& b) {
  // Weighted the way the eye weighs the channels.
  return 0.3 * (a[0] - b[0]) * (a[0] - b[0]) + 0.59 * (a[1] - b[1]) * (a[1] - b[1]) +
         0.11 * (a[2] - b[2]) * (a[2] - b[2]);
}

// On a tie the earlier centre wins. With no centres the result is 0, which is then not a valid
// index.
std::size_t Nearest(const std::vector<Rgb>& centres, const Rgb& colour) {
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const double d = Distance(centres[i], colour);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// k-means seeded by the most common colour and then, greedily, the colours
// farthest from those already chosen, so small bright details keep a colour.
std::vector<Rgb> Cluster(const std::map<QRgb, int>& counts, std::size_t wanted) {
  std::vector<std::pair<Rgb, int>> samples;
  for (const auto& [rgb, count] : counts) {
    samples.push_back({Rgb{double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))}, count});
  }
  // Few enough colours are kept exactly. An empty map leaves here too, so the searches below have
  // a sample to dereference.
  if (samples.size() <= wanted) {
    std::vector<Rgb> all;
    for (const auto& sample : samples) all.push_back(sample.first);
    return all;
  }
  std::vector<Rgb> centres = {std::max_element(samples.begin(), samples.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                              })->first};
  // The score is squared distance times pixel count: 5 pixels at 400 (2000) beat 100 pixels at 10
  // (1000). A chosen colour scores 0, and there are more samples than centres wanted, so no colour
  // is picked twice.
  while (centres.size() < wanted) {
    const auto farthest = std::max_element(samples.begin(), samples.end(), [&](auto& a, auto& b) {
      return Distance(centres[Nearest(centres, a.first)], a.first) * a.second <
             Distance(centres[Nearest(centres, b.first)], b.first) * b.second;
    });
    centres.push_back(farthest->first);
  }
  // A fixed number of rounds, with no test for convergence: each sample joins its nearest centre,
  // then each centre moves to the mean of its samples, weighted by count.
  for (int round = 0; round < 20; ++round) {
    std::vector<Rgb> sums(centres.size(), Rgb{0, 0, 0});
    std::vector<double> weights(centres.size(), 0.0);
    for (const auto& [colour, count] : samples) {
      const std::size_t i = Nearest(centres, colour);
      for (int c = 0; c < 3; ++c) sums[i][c] += colour[c] * count;
      weights[i] += count;
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
      // A centre that drew no samples stays where it is; its mean would divide by zero.
      if (weights[i] == 0) continue;
      for (int c = 0; c < 3; ++c) centres[i][c] = sums[i][c] / weights[i];
    }
  }
  return centres;
}

}  // namespace

QImage ReduceColours(const QImage& image, int colours) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::map<QRgb, int> counts;
  bool seeThrough = false;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      if (qAlpha(pixel) < 128) {
        seeThrough = true;
      } else {
        // Alpha is forced to opaque so that pixels differing only in alpha count as one colour.
        ++counts[pixel | 0xFF000000u];
      }
    }
  }
  // The transparent entry comes out of the same budget: 16 colours leave 15 for the clusters.
  const std::vector<Rgb> centres = Cluster(counts, static_cast<std::size_t>(colours - (seeThrough ? 1 : 0)));

  QList<QRgb> table;
  for (const Rgb& c : centres) table.push_back(qRgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5)));
  const int transparent = static_cast<int>(table.size());
  if (seeThrough) table.push_back(qRgba(0, 0, 0, 0));

  QImage indexed(argb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      // The alpha test must match the counting pass, or the transparent index could point past the
      // table. Centres and table share one order, so the centre's index serves as the palette
      // index.
      const int index = qAlpha(pixel) < 128
                            ? transparent
                            : static_cast<int>(Nearest(centres, Rgb{double(qRed(pixel)), double(qGreen(pixel)),
                                                                     double(qBlue(pixel))}));
      indexed.setPixel(x, y, index);
    }
  }
  return indexed;
}
