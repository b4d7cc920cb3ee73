// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_pictures.h"

#include "assets/pictures/picture_key.h"
#include "picture_scale.h"

namespace {

// The image refers to the table's pixels, so they must outlive it; Qt copies them before any
// write. Rows follow each other without padding, four bytes a pixel.
QImage ReadyPicture(const QString& name) {
  for (int i = 0; i < ReadyPictureCount; ++i) {
    const TReadyPicture& picture = ReadyPictures[i];
    if (name == QLatin1String(picture.Name))
      return QImage(picture.Pixels, picture.Width, picture.Height, picture.Width * 4, picture.Format);
  }
  return {};
}

}  // namespace

QImage StoredPicture(const QString& name) {
  if (DoubledScreen()) {
    QImage doubled(QStringLiteral(":/pictures/%1@2x.bmp").arg(name));  // null where none was drawn
    if (!doubled.isNull()) {
      doubled = name == QLatin1String("card_back") ? LeaveOutKey(doubled, KeyColour(doubled)) : ReadyToDraw(doubled);
      // Set last, on the image that is returned: 200 pixels then count as 100 window units.
      doubled.setDevicePixelRatio(2.0);
      return doubled;
    }
  }
  return ReadyPicture(name);
}
