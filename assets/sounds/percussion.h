// SPDX-License-Identifier: GPL-3.0-or-later
// Struck and noisy building blocks, shared by the drums of the music and the
// fighting sounds. Each adds into a buffer from start (seconds), growing it.
#pragma once

#include "dsp.h"

#include <vector>

// A sine whose pitch falls from `from` to `to` Hz: kicks, thuds, booms.
struct TThump {
  double from;
  double to;
  double sweepSeconds;
  double decaySeconds;
  double gain;
};
void AddThump(TBuffer& out, double start, const TThump& thump);

// Filtered noise that rises over attackSeconds and dies away: snares, hats,
// scrapes, the crack of an impact.
struct TNoiseBurst {
  TBiquad::TKind kind;
  double freq;
  double q;
  double decaySeconds;
  double gain;
  double attackSeconds = 0.0005;
};
void AddNoiseBurst(TBuffer& out, double start, const TNoiseBurst& burst, TNoise& noise);

// One ringing partial of a struck body: metal, wood, a drum skin.
struct TMode {
  double freq;
  double decaySeconds;
  double gain;
};
void AddModes(TBuffer& out, double start, const std::vector<TMode>& modes);
