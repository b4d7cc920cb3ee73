// SPDX-License-Identifier: GPL-3.0-or-later
// The planet's edge: a thin lit rim and a soft shade just inside it, so the
// shape reads well when the window is cut to the outline.
#pragma once

#include <QImage>
#include <QPolygon>

void PaintRim(QImage& image, const QPolygon& outline, const QImage& inside);
