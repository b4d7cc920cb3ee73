// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures come as drawn and, for screens that double everything, drawn again
// at twice the size, under the same name with "@2x" before the ending.
#pragma once

#include <QImage>
#include <QString>

// Whether some screen shows more than one pixel to a unit of the window.
bool DoubledScreen();

// "karty/5.bmp" -> "karty/5@2x.bmp"
QString DoubledPath(const QString& path);

// The doubled picture beside `path` when the screen gains by it and it is
// there, whole and exactly twice the size of `picture`; else `picture`. The
// doubled file only sharpens: its faults never stop the one it stands for.
QImage SharperPicture(const QImage& picture, const QString& path);
