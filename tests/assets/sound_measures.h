// SPDX-License-Identifier: GPL-3.0-or-later
// What a listener hears of a sound, measured: loudness after EBU R128 and
// plain levels of stretches of it.
#pragma once

#include "wav_reader.h"

// Integrated loudness in LUFS.
double Loudness(const TWav& wav);
// Loudness range in LU: how far the quieter and the louder passages lie apart.
double LoudnessRange(const TWav& wav);
// Highest sample of any channel, dBFS.
double PeakDb(const TWav& wav);
// RMS of all channels over frames [first, first + count), dBFS; -200 for digital silence.
double RmsDb(const TWav& wav, std::size_t first, std::size_t count);
// The frames of a time span at the file's rate.
inline std::size_t FramesOf(const TWav& wav, double seconds) {
  return static_cast<std::size_t>(seconds * wav.rate + 0.5);
}
