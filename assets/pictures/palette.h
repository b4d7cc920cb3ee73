// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of a picture to a few colours, for the small icon, which must
// get by with a 16-colour palette.
#pragma once

#include <QImage>

// An indexed copy of `image` with at most `colours` palette entries, one of
// them fully transparent when the image has see-through pixels. Half
// transparent pixels go to whichever side they are nearer.
QImage ReduceColours(const QImage& image, int colours);
