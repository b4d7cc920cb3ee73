// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_reader.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "base/regular_file.h"
#include "model/file_fault_text.h"
#include "model/texts.h"
#include "shell/texts_qt.h"

namespace {

// What the headers promise. Qt reads a bitmap whose pixels the file does not
// hold, one whose palette is not there (it takes the pixels for it and runs
// out of them) and one whose run-length codes stop early, without a word, and
// leaves the missing pixels as whatever the memory held; so the promise is
// checked here, and a run-length picture starts filled with its first colour,
// as the format means for pixels that no code reaches.
struct TBitmapLayout {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  bool RunLength = false;
};

std::uint32_t Le(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Width 0: no picture can come of this file, for the reason given.
TBitmapLayout ReadLayout(const QByteArray& header, std::int64_t fileSize, std::string_view& reason) {
  reason = NotABitmapText;
  if (header.size() < 26 || header[0] != 'B' || header[1] != 'M') return {};
  const std::uint32_t offset = Le(header, 10, 4);
  const std::uint32_t infoSize = Le(header, 14, 4);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0, dataSize = 0, colours = 0, colourSize = 4;
  if (infoSize == 12) {  // the old core header: 16-bit sizes, never compressed, 3-byte colours
    width = Le(header, 18, 2);
    height = Le(header, 20, 2);
    bits = Le(header, 24, 2);
    colourSize = 3;
  } else if (infoSize >= 40 && header.size() >= 54) {
    width = static_cast<std::int32_t>(Le(header, 18, 4));
    height = static_cast<std::int32_t>(Le(header, 22, 4));
    bits = Le(header, 28, 2);
    compression = Le(header, 30, 4);
    dataSize = Le(header, 34, 4);
    colours = Le(header, 46, 4);
  } else {
    return {};
  }
  height = std::llabs(height);
  if (width <= 0 || height == 0 || bits == 0 || bits > 32) return {};
  // Qt refuses pictures beyond its allocation limit (0: none); a run-length
  // one is allocated here first, so the limit is applied here too. Both sides
  // are below 2^31, so their product fits; four bytes a pixel might not.
  const std::int64_t limitMb = QImageReader::allocationLimit();
  if (limitMb > 0 && width * height > limitMb * 1024 * 1024 / 4) {
    reason = PictureTooLargeText;
    return {};
  }
  // An indexed picture's palette lies between the header and the pixels:
  // as many colours as the header names, or all its pixels can take.
  if (bits <= 8) {
    const std::int64_t needed = colours != 0 ? colours : std::int64_t{1} << bits;
    if (std::int64_t{14} + infoSize + needed * colourSize > std::min<std::int64_t>(offset, fileSize)) {
      reason = PaletteMissingText;
      return {};
    }
  }
  const bool runLength = compression == 1 || compression == 2;
  const std::int64_t pixelBytes = runLength ? dataSize : (width * bits + 31) / 32 * 4 * height;
  if (std::int64_t{offset} + pixelBytes > fileSize) {
    reason = FileTruncatedText;
    return {};
  }
  return {width, height, runLength};
}

}  // namespace

QImage ReadBitmap(const QString& path) {
  const auto fail = [&](std::string_view reason) {
    throw std::runtime_error((Q(CardLoadErrorText) + path + QStringLiteral(": ") + Q(reason)).toStdString());
  };
  TRegularFile regular(QFile::encodeName(path).toStdString());
  if (regular.Fault != TFileFault::None) fail(FileFaultText(regular.Fault));
  QFile file;
  if (!file.open(regular.Release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) fail(FileUnreadableText);
  std::string_view reason;
  const TBitmapLayout layout = ReadLayout(file.peek(54), file.size(), reason);
  if (layout.Width == 0) fail(reason);
  // Only a bitmap will do, whatever else the file might be.
  QImageReader reader(&file, "bmp");
  reader.setDecideFormatFromContent(false);
  QImage image;
  if (layout.RunLength) {
    // Qt decodes into a picture of this size and format when it is given one.
    image = QImage(static_cast<int>(layout.Width), static_cast<int>(layout.Height), QImage::Format_Indexed8);
    if (image.isNull()) fail(PictureTooLargeText);  // beyond memory, with no limit set
    image.fill(0);
  }
  if (!reader.read(&image) || image.isNull()) fail(NotABitmapText);
  return image;
}
