// SPDX-License-Identifier: GPL-3.0-or-later
// Loudness as a listener hears it (EBU R128), so that the fighting sounds and
// the music can be set against one another.
#pragma once

#include "dsp.h"

// Integrated loudness in LUFS.
double Loudness(const TStereo& sound);
// The higher sample peak of the two channels, in dBFS.
double PeakDb(const TStereo& sound);
// Scales the sound to that loudness; throws std::runtime_error when its peak
// would then rise above peakLimitDb, rather than let it clip or squash it.
void SetLoudness(TStereo& sound, double lufs, double peakLimitDb, const char* name);
