// SPDX-License-Identifier: GPL-3.0-or-later
#include "region.h"

#include <stdexcept>
#include <string>

namespace {

// Quotes only the first 40 characters, as a region text can be very long.
[[noreturn]] void Malformed(std::string_view text, const char* why) {
  throw std::invalid_argument("malformed region text (" + std::string(why) + "): \"" +
                              std::string(text.substr(0, 40)) + "\"");
}

}  // namespace

std::vector<TPoint> ParseRegion(std::string_view text) {
  if (text.empty() || text.front() != 'L') Malformed(text, "no leading L");
  std::vector<int> numbers;
  std::string_view rest = text.substr(1);
  while (true) {
    const auto comma = rest.find(',');
    // At the last field comma is npos, and substr then takes all that remains.
    const std::string_view field = rest.substr(0, comma);
    // Six digits at most keep the value within 999999, so the sum below cannot overflow an int.
    // The empty check refuses "L" alone, doubled commas and a trailing comma.
    if (field.empty() || field.size() > 6) Malformed(text, "bad field");
    int value = 0;
    for (const char c : field) {
      if (c < '0' || c > '9') Malformed(text, "not a number");
      value = value * 10 + (c - '0');
    }
    numbers.push_back(value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (numbers.size() % 2 != 0) Malformed(text, "odd count of numbers");
  if (numbers.size() < 6) Malformed(text, "fewer than three points");
  std::vector<TPoint> points;
  points.reserve(numbers.size() / 2);
  // The even count checked above makes i + 1 valid here.
  for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  return points;
}
