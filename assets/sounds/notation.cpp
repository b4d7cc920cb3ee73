// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

constexpr double BeatsPerBar = 4;

}  // namespace

int MidiOfName(const std::string& name) {
  // Semitones above C, because octave numbers change at C and not at A.
  static const int Steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + name);
  int midi = Steps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') ++midi, ++at;
  else if (name[at] == 'b') --midi, ++at;
  // Exactly one digit must remain, so octaves run from 0 to 9.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') throw std::invalid_argument("bad note " + name);
  // A4 gives 9 + 12 * 5 = 69, and Bb4 gives 10 + 60 = 70.
  return midi + 12 * (name[at] - '0' + 1);
}

std::vector<TNote> ParseTune(const std::string& text) {
  std::vector<TNote> notes;
  std::istringstream tokens(text);
  std::string token;
  double beat = 0;
  double barStart = 0;
  while (tokens >> token) {
    if (token == "|") {
      // The tolerance allows for lengths such as thirds, which do not add up exactly in binary.
      if (std::abs(beat - barStart - BeatsPerBar) > 1e-9)
        throw std::invalid_argument("bar of " + std::to_string(beat - barStart) + " beats before beat " +
                                    std::to_string(beat));
      barStart = beat;
      continue;
    }
    const auto colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("no length in " + token);
    const std::string name = token.substr(0, colon);
    const double beats = std::stod(token.substr(colon + 1));
    // A rest writes no note, but its length still moves the beat on.
    if (name != "r") notes.push_back({beat, beats, MidiOfName(name)});
    beat += beats;
  }
  // The last bar is checked here, so the text must not end with a bar line: that would open an
  // empty bar and throw.
  if (std::abs(beat - barStart - BeatsPerBar) > 1e-9) throw std::invalid_argument("last bar is not whole");
  return notes;
}
