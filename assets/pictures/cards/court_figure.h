// SPDX-License-Identifier: GPL-3.0-or-later
// The jack, queen and king as drawn head-and-shoulders figures: a young
// squire with a sword, a queen with a rose, a king with a sceptre, dressed
// in the suit's colours. Each is drawn once and again turned about the
// card's centre, as on double-headed playing cards, so the card reads the
// same either way up.
#pragma once

#include "suit.h"

#include <QPainter>
#include <QRectF>

enum class Court { Jack, Queen, King };

// Paints the figure inside `frame`, whose centre is the card's centre.
void DrawCourtFigure(QPainter& painter, Suit suit, Court court, const QRectF& frame);
