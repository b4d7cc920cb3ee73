// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_shape.h"

#include "assets/pictures/canvas.h"
#include "assets/pictures/key_colour.h"

#include <algorithm>
#include <array>

namespace {

// Pixels cut from each row of a corner, counted from the card edge inward:
// 5 + 3 + 2 + 1 + 1 = 12, the same profile read by columns.
constexpr std::array<int, 5> CornerCut = {5, 3, 2, 1, 1};
constexpr double CornerRadius = 5.5;

bool InCorner(int x, int y) {
  const int fromLeft = x;
  const int fromRight = CardWidth - 1 - x;
  const int fromTop = y;
  const int fromBottom = CardHeight - 1 - y;
  const int across = std::min(fromLeft, fromRight);
  const int down = std::min(fromTop, fromBottom);
  return down < static_cast<int>(CornerCut.size()) && across < CornerCut[down];
}

}  // namespace

QPainterPath CardOutline(double inset) {
  QPainterPath path;
  path.addRoundedRect(QRectF(inset, inset, CardWidth - 2 * inset, CardHeight - 2 * inset),
                      std::max(1.0, CornerRadius - inset), std::max(1.0, CornerRadius - inset));
  return path;
}

void CutCardCorners(QImage& card) {
  // A doubled card loses the same corners, each pixel of them as a 2 x 2 square.
  const int scale = ScaleOf(card);
  KeyOutside(card, [scale](int x, int y) { return InCorner(x / scale, y / scale); });
}
