// SPDX-License-Identifier: GPL-3.0-or-later
// The two suits of the game's deck, drawn as shapes rather than font glyphs
// so they look the same whatever fonts are installed.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

enum class Suit { Hearts, Spades };

// The suit's outline, one unit wide, centred on the origin.
QPainterPath SuitShape(Suit suit);

QColor SuitColour(Suit suit);

// One pip `size` pixels wide; pips on the lower half of a card stand upside down.
void DrawPip(QPainter& painter, Suit suit, QPointF centre, double size, bool upsideDown = false);
