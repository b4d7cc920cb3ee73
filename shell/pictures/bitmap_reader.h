// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a card face or any picture the game takes from a file: a Windows
// bitmap, read whole or refused.
#pragma once

#include <QImage>
#include <QString>

// Reads a Windows bitmap; throws std::runtime_error with a Polish message
// naming the file and the reason when it cannot.
QImage ReadBitmap(const QString& path);
