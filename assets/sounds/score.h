// The music of the game: a march in D minor for brass, strings, bass and
// drums, about a minute and a half, in the form intro, theme, second theme,
// variation, bridge, theme, ending. It ends on the tonic and dies away, so
// that starting it over from the top sounds like a new verse.
#pragma once

#include "dsp.h"

TBuffer ComposeMusic();
