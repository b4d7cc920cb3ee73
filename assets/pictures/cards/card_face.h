// SPDX-License-Identifier: GPL-3.0-or-later
// The faces of the game's 26 cards.
#pragma once

#include <QImage>

// Picture `number` (1..26): 1..13 hearts, 14..26 spades; within a suit the
// rank is number mod 13 (0 read as 13), ranks 1..13 being 2..10, W, D, K, A.
QImage MakeCardFace(int number, int scale);
