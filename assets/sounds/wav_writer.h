// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sound files: 16-bit PCM, stereo, at SampleRate.
#pragma once

#include "dsp.h"

#include <string>

// Samples in -1..1; throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const TStereo& sound);
