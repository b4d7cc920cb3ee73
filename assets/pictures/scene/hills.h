// SPDX-License-Identifier: GPL-3.0-or-later
// The hazy hills along the horizon.
#pragma once

#include <QImage>

void PaintHills(QImage& image);
