// Where a window first appears: centred on the whole virtual desktop, never
// at a negative place. After its first show a window stays where it is left.
#pragma once

#include <QPoint>
#include <QSize>

QPoint CentredPlace(QSize desktop, QSize window);

class QWidget;
// Moves the window to its centred place if it has never been shown.
void PlaceOnFirstShow(QWidget* window);
