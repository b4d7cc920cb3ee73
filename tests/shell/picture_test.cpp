// SPDX-License-Identifier: GPL-3.0-or-later
// What a transparent picture leaves out: white in a two-colour bitmap, the
// colour of the bottom-left pixel in any other.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/pictures/bitmap_reader.h"
#include "shell/controls/picture.h"

namespace {

TEST(PictureKey, TwoColourBitmapsLeaveOutWhiteOthersTheirBottomLeftColour) {
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), below = qRgb(0, 128, 0);
  const struct {
    const char* name;
    QImage::Format format;
    QRgb shownOnWhite, shownOnBlack;  // what shows where the bitmap is white, and black
  } cases[] = {
      {"two-colour", QImage::Format_Mono, below, black},
      {"true colour", QImage::Format_RGB32, white, below},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    // White with a black bottom row, so the bottom-left pixel is black.
    const bool mono = c.format == QImage::Format_Mono;
    QImage drawn(8, 4, c.format);
    if (mono) drawn.setColorTable({black, white});
    drawn.fill(mono ? 1 : white);
    for (int x = 0; x < 8; ++x) drawn.setPixel(x, 3, mono ? 0 : black);
    // Through a file, as card faces come.
    const QString path = dir.filePath(QString(c.name) + ".bmp");
    ASSERT_TRUE(drawn.save(path, "BMP"));
    const QImage read = ReadBitmap(path);
    ASSERT_EQ(read.depth() == 1, mono) << c.name;

    QWidget table;
    table.resize(8, 4);
    table.setAutoFillBackground(true);
    QPalette green = table.palette();
    green.setColor(QPalette::Window, QColor(below));
    table.setPalette(green);
    TPictureBox picture(&table, QRect(0, 0, 8, 4), TPictureBox::Stretch, TPictureBox::Transparent);
    picture.SetPicture(read);
    const QImage seen = table.grab().toImage();
    const int scale = qRound(seen.devicePixelRatio());
    EXPECT_EQ(seen.pixel(QPoint(4, 1) * scale), c.shownOnWhite) << c.name;
    EXPECT_EQ(seen.pixel(QPoint(4, 3) * scale), c.shownOnBlack) << c.name;
  }
}

}  // namespace
