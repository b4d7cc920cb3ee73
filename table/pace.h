// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the table plays. Every motion keeps its count of ticks at every
// pace: a faster pace runs more of the same ticks between two frames, so the
// cards pass through the same places, only fewer of them are drawn.
#pragma once

#include <cstdint>

enum class TPace : std::uint8_t { Normal, Fast, VeryFast };

// The ticks one shot of the shell's timer runs: 1, 2 or 4.
constexpr int TicksPerShot(TPace pace) { return 1 << static_cast<int>(pace); }

// One pace up or down; the fastest and the normal pace stay where they are.
constexpr TPace Faster(TPace pace) { return pace == TPace::Normal ? TPace::Fast : TPace::VeryFast; }
constexpr TPace Slower(TPace pace) { return pace == TPace::VeryFast ? TPace::Fast : TPace::Normal; }
