// SPDX-License-Identifier: GPL-3.0-or-later
// Before a card leaves a hand: refill an empty hand from its won pile and
// score the cards taken up, or end the war for a side with nothing left.
#pragma once

#include "game.h"
#include "person.h"

// Both leave the hand empty only when the person declined to play on and
// the program is ending; the calling command must stop then.
void CheckPlayerHand(TGame& game, TPerson& person);
void CheckComputerHand(TGame& game, TPerson& person);
