// SPDX-License-Identifier: GPL-3.0-or-later
// Any text given to the outline parser either reads as a polygon of three or
// more points, which written out again reads the same, or is refused with
// std::invalid_argument; anything else (another exception, a crash) is a fault.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/region.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TPoint> points;
  try {
    points = ParseRegion(text);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  if (points.size() < 3) __builtin_trap();
  std::string again = "L";
  for (const TPoint& point : points) {
    if (point.X < 0 || point.Y < 0) __builtin_trap();
    again += std::to_string(point.X) + "," + std::to_string(point.Y) + ",";
  }
  again.pop_back();
  if (ParseRegion(again) != points) __builtin_trap();
  return 0;
}
