// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_pictures.h"

#include "bitmap_reader.h"
#include "picture_scale.h"
#include "stored_pictures.h"

void TWidgetCardPictures::LoadCard(TImage image, const std::string& path) {
  const QString file = QString::fromStdString(path);
  // The named file is read first: a fault in it is the player's to see.
  const QImage picture = SharperPicture(ReadBitmap(file), file);
  TPictureBox* const target = image == TImage::Image4 ? Image4 : Image1;
  target->SetPicture(picture);
}

void TWidgetCardPictures::ShowBack(TImage image) {
  // The stored card back comes keyed already, as at start-up.
  (image == TImage::Image4 ? Image4 : Image1)->SetReadyPicture(StoredPicture(QStringLiteral("card_back")));
}
