// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures as uncompressed 24-bit BMP files: the format the game has
// always loaded its pictures in, written by hand so that the bytes do not
// depend on an image library's choices.
#pragma once

#include <QImage>
#include <QString>

// Throws std::runtime_error when the file cannot be written.
void WriteBmp(const QImage& image, const QString& path);
