// SPDX-License-Identifier: GPL-3.0-or-later
// Where the build put the sounds, and how it made them.
#pragma once

#include <string>

inline const std::string SoundDir = WOJNA_SOUND_DIR;

inline std::string SoundPath(const std::string& name) { return SoundDir + "/" + name; }
inline std::string EffectName(int number) { return std::to_string(number) + ".wav"; }

inline constexpr int EffectCount = 9;
