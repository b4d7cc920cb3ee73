// SPDX-License-Identifier: GPL-3.0-or-later
// The written form of a tune: "A4:.75 A4:.25 D5:1 r:1 | ...", each note a
// name (letter, # or b, octave) or r for a rest, a colon and its length in
// beats; a bar line checks that the bar holds exactly four beats.
#pragma once

#include <string>
#include <vector>

struct TNote {
  double beat;   // from the start of the tune
  double beats;  // length
  int midi;
};

// Throws std::invalid_argument on a bad token or a bar of the wrong length.
std::vector<TNote> ParseTune(const std::string& text);

// The MIDI number of a note name such as "C#5" or "Bb4".
int MidiOfName(const std::string& name);
