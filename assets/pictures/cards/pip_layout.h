// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pips of the number cards sit, as on ordinary playing cards.
#pragma once

#include <QPointF>

#include <vector>

// Pip centres for a card with 2..10 pips: x across the pip field (0 left
// column, 0.5 middle, 1 right), y down it (0 top row, 1 bottom row).
std::vector<QPointF> PipSpots(int pips);
