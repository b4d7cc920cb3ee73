// The pitched instruments of the music. Each adds one note into a buffer,
// growing it as needed; start and seconds are the written note, the release
// sounds on after it.
#pragma once

#include "dsp.h"

// A brass lead: brighter when it speaks, mellower as it holds, with a late
// vibrato.
void AddBrass(TBuffer& out, double start, double seconds, double freq, double gain);
// Soft, slowly swelling strings holding the harmony.
void AddPad(TBuffer& out, double start, double seconds, double freq, double gain);
// A plucked, low-passed bass with a sine under it.
void AddBass(TBuffer& out, double start, double seconds, double freq, double gain);
