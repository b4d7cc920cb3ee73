/*
 * Reads a card's bitmap from disk and shows it in one of two picture controls; a file that fails a
 * check is thrown as a runtime_error with its path and the reason.
 */
#include "card_pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

#include "model/texts.h"
#include "texts_qt.h"

QImage ReadBitmap(const QString& path) {
  const QFileInfo info(path);
  const auto fail = [&](std::string_view reason) {
    throw std::runtime_error((Q(CardLoadErrorText) + path + QStringLiteral(": ") + Q(reason)).toStdString());
  };
  if (!info.exists()) fail(FileMissingText);
  if (!info.isFile() || !info.isReadable()) fail(FileUnreadableText);
  // Only a bitmap will do, whatever else the file might be.
  QImageReader reader(path, "bmp");
  reader.setDecideFormatFromContent(false);
  const QImage image = reader.read();
  // A file gone since the checks above counts as unreadable.
  if (image.isNull()) fail(reader.error() == QImageReader::FileNotFoundError ? FileUnreadableText : NotABitmapText);
  return image;
}

void TWidgetCardPictures::LoadCard(TImage image, const std::string& path) {
  // Read first, so a throw leaves the old card showing.
  const QImage picture = ReadBitmap(QString::fromStdString(path));
  (image == TImage::Image4 ? Image4 : Image1)->SetPicture(picture);
}
