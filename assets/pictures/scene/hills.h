// The hazy hills along the horizon.
#pragma once

#include <QImage>

void PaintHills(QImage& image);
