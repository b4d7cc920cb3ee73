// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the game. The plain ones come ready to draw:
// 32-bit rows in the format the screen draws, 64-byte aligned, the card back
// with its key colour already left out; the build makes them from the stored
// bitmaps. The doubled ones stay packed in the resources, so that only a
// doubled screen pays for unpacking them.
#pragma once

#include <QImage>
#include <QString>

struct TReadyPicture {
  const char* Name;
  const uchar* Pixels;
  int Width;
  int Height;
  QImage::Format Format;
};

extern const TReadyPicture ReadyPictures[];
extern const int ReadyPictureCount;

// A stored picture by name ("background"), ready to draw: the doubled one
// where it helps, else the compiled-in pixels wrapped without a copy; the card
// back with its key colour left out. Null for a name not stored.
QImage StoredPicture(const QString& name);
