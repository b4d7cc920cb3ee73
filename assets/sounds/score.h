// SPDX-License-Identifier: GPL-3.0-or-later
// The music of the game: a march in D minor for trumpet, horns, trombones,
// tuba, strings, timpani and drums, a minute and a half, in the form intro,
// theme, second theme, variation, bridge, theme, close. It swells from the
// drum call to the full theme, falls back for the second theme, builds again
// through the bridge and dies down in the close, whose dominant leads straight
// back into the drum call: played over and over it is one piece.
#pragma once

#include "dsp.h"

#include <string>

// Rendered through the General MIDI SoundFont at that path; the file starts
// where the previous pass ends, the hall's tail included.
TStereo ComposeMusic(const std::string& soundFont);
