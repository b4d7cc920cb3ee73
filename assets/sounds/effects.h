// SPDX-License-Identifier: GPL-3.0-or-later
// The nine fighting sounds, numbered as their files 1.wav ... 9.wav: a clash
// of blades, a heavy blow, a shield hit, a whoosh, a sword drawn and ringing,
// a punch, a battle cry, an explosion, a double clash.
#pragma once

#include "dsp.h"

inline constexpr int EffectCount = 9;

// number 1..EffectCount; throws std::out_of_range otherwise.
TBuffer ComposeEffect(int number);
