// SPDX-License-Identifier: GPL-3.0-or-later
// The doubled pictures: found by name, used only on a doubled screen, and
// never in the way of the picture they sharpen.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "shell/pictures/bitmap_reader.h"
#include "shell/pictures/card_pictures.h"
#include "shell/pictures/picture_scale.h"

namespace {

TEST(PictureScale, TheDoubledNameTakesTheMarkBeforeTheEnding) {
  // The last two folders matter most: a dot in a folder name is not an ending, so "a.b/plik" gets
  // the mark at its very end, and "wojna 1.0" stays whole while "26.bmp" is split.
  const struct {
    const char* path;
    const char* doubled;
  } cases[] = {
      {"karty/5.bmp", "karty/5@2x.bmp"},
      {"/gry/wojna 1.0/karty/26.bmp", "/gry/wojna 1.0/karty/26@2x.bmp"},
      {"a.b/plik", "a.b/plik@2x"},
      {":/pictures/background.bmp", ":/pictures/background@2x.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubledPath(c.path), c.doubled) << c.path;
}

class PictureScaleFiles : public ::testing::Test {
 protected:
  // Saves under the test's own folder and hands back the full path. The check is an EXPECT because
  // a gtest ASSERT cannot be used in a function that returns a value.
  QString Write(const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }
  static QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }
  // Made anew for each test and removed with it, so a doubled file from one test cannot turn up
  // beside another's picture.
  QTemporaryDir dir;
};

TEST_F(PictureScaleFiles, TheDoubledFileSharpensOnlyWhenItIsWholeAndTwiceTheSize) {
  enum TBeside { Nothing, TwiceTheSize, OddSize, Garbage };
  const struct {
    const char* name;
    TBeside beside;
    bool usable;
  } cases[] = {
      {"none", Nothing, false},
      {"twice", TwiceTheSize, true},
      {"odd", OddSize, false},
      {"broken", Garbage, false},
  };
  // Red for the plain file and blue for the doubled one, so a single pixel tells which was shown.
  const QImage plain = Filled({4, 3}, Qt::red);
  for (const auto& c : cases) {
    const QString path = Write(QString(c.name) + ".bmp", plain);
    // Write takes a name inside the folder, while DoubledPath gives a full path: only the file
    // name is kept.
    const QString beside = QFileInfo(DoubledPath(path)).fileName();
    if (c.beside == TwiceTheSize) Write(beside, Filled({8, 6}, Qt::blue));
    // Twice the height but not twice the width: 9 x 6 against 4 x 3.
    if (c.beside == OddSize) Write(beside, Filled({9, 6}, Qt::blue));
    if (c.beside == Garbage) {
      QFile file(dir.filePath(beside));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("BM not a bitmap at all");
    }
    const QImage shown = SharperPicture(ReadBitmap(path), path);
    // At a ratio of 1 even the good doubled file must leave the plain picture in place, so the
    // expectation depends on the screen of the run.
    const bool sharp = c.usable && qApp->devicePixelRatio() > 1.0;
    EXPECT_EQ(shown.size(), sharp ? QSize(8, 6) : QSize(4, 3)) << c.name;
    // Sharp or not, the picture takes the same room in the window: 8 x 6 pixels at ratio 2 still
    // measure 4 x 3.
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(4, 3)) << c.name;
    EXPECT_EQ(shown.pixel(0, 0), QColor(sharp ? Qt::blue : Qt::red).rgb()) << c.name;
  }
}

TEST_F(PictureScaleFiles, AMissingCardIsReportedEvenWithItsDoubledFileThere) {
  TPictureBox image1(nullptr, QRect(0, 0, 4, 3), TPictureBox::Stretch, TPictureBox::Transparent);
  TPictureBox image4(nullptr, QRect(0, 0, 4, 3), TPictureBox::Stretch, TPictureBox::Transparent);
  TWidgetCardPictures pictures;
  pictures.Attach(&image1, &image4);
  // Only the doubled file is written; 7.bmp itself does not exist.
  Write("7@2x.bmp", Filled({8, 6}, Qt::blue));
  EXPECT_THROW(pictures.LoadCard(TImage::Image1, dir.filePath("7.bmp").toStdString()), std::runtime_error);
}

}  // namespace
