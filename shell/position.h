// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window first appears: centred on the whole virtual desktop, never
// at a negative place. After its first show a window stays where it is left,
// unless its screen shrinks from under it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

QPoint CentredPlace(QSize desktop, QSize window);

class QWidget;
// Moves the window to its centred place if it has never been shown.
void PlaceOnFirstShow(QWidget* window);

// Where a window standing at `at` goes so that the part of it that matters,
// `shown` in window coordinates, lies on `screen`: the least move that does
// it, or none. A screen too small for that part gets its top left corner.
QPoint PlaceOnScreen(QPoint at, QRect shown, QRect screen);
// From now on, whenever a screen changes size or goes away, brings the part
// `shown` of the window back onto the screen it is on.
void KeepOnScreen(QWidget* window, QRect shown);
