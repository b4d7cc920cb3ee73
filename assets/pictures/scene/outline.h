// SPDX-License-Identifier: GPL-3.0-or-later
// The window's outline and caption band as drawing shapes.
#pragma once

#include <QImage>
#include <QPolygon>
#include <QSize>

#include <string_view>

QPolygon RegionPolygon(std::string_view text);

// 255 where a pixel belongs to the polygon (even-odd rule, the same pixels a
// window mask made from it keeps), 0 elsewhere. At a larger scale each pixel
// of the mask becomes a square of scale x scale, as a scaled window mask does.
QImage InsideMask(const QPolygon& polygon, QSize size, int scale);
