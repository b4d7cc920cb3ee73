// SPDX-License-Identifier: GPL-3.0-or-later
// The starry sky over the planet's horizon.
#pragma once

#include "assets/pictures/colour.h"

#include <QImage>

void PaintSky(QImage& image);

// The colour of the air at the horizon: the sky fades into it from above,
// hills and distant ground fade into it from below.
Colour HorizonGlow(double x);
