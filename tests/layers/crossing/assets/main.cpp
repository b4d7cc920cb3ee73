// SPDX-License-Identifier: GPL-3.0-or-later
// A picture program that uses Qt Widgets.
#include <QWidget>
