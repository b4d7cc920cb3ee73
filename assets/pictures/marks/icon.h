// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a small planet with two crossed cards in front of it.
#pragma once

#include <QImage>
#include <QString>

// The design drawn at `size` x `size` pixels in full colour, on transparency.
QImage MakeIcon(int size);

// The same design as a scalable picture (SVG), for desktops that scale icons.
void SaveIconSvg(const QString& path);
