// SPDX-License-Identifier: GPL-3.0-or-later
// Loudness and edges of a finished sound.
#pragma once

#include "dsp.h"

double PeakDb(const TBuffer& sound);
// Scales the sound so that its highest peak stands at peakDb (dBFS).
void NormalizePeak(TBuffer& sound, double peakDb);
// Rounds a peak off smoothly instead of letting it clip; drive > 1 makes the
// sound denser and so louder for the same peak.
void Saturate(TBuffer& sound, double drive);
// Raised-cosine fades at both ends, so neither start nor end clicks.
void FadeEdges(TBuffer& sound, double inSeconds, double outSeconds);
// Takes out the rumble below the lowest note and any offset from zero.
void RemoveRumble(TBuffer& sound, double freq);
