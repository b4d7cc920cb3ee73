// SPDX-License-Identifier: GPL-3.0-or-later
// The planet's cratered ground, from the horizon down to the picture's foot.
#pragma once

#include <QImage>

void PaintGround(QImage& image);
