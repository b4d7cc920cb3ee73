// A small hall around the music, so the instruments do not sound pasted on.
#pragma once

#include "dsp.h"

// The reverberation alone (no dry signal), as long as the input plus its decay.
TBuffer Reverb(const TBuffer& input, double decaySeconds);
