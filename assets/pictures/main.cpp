// Makes the game's pictures at build time:
//   make_pictures <picturesDir> <kartyDir>
// Runs without a display; the output depends only on this code and the font.

#include "background.h"
#include "banner.h"
#include "bmp_writer.h"
#include "card_back.h"
#include "card_face.h"
#include "fonderka_logo.h"
#include "glyphs.h"
#include "icon.h"
#include "magazine_logo.h"
#include "palette.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

void SavePng(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

void MakeAll(const QDir& pictures, const QDir& karty) {
  WriteBmp(MakeBackground(), pictures.filePath("background.bmp"));
  WriteBmp(MakeCardBack(), pictures.filePath("card_back.bmp"));
  WriteBmp(MakeBanner(), pictures.filePath("banner.bmp"));
  WriteBmp(MakeMinimiseGlyph(), pictures.filePath("minimise.bmp"));
  WriteBmp(MakeCloseGlyph(), pictures.filePath("close.bmp"));
  WriteBmp(MakeFonderkaLogo(), pictures.filePath("fonderka.bmp"));
  WriteBmp(MakeMagazineLogo(), pictures.filePath("magazine.bmp"));
  SavePng(ReduceColours(MakeIcon(32), 16), pictures.filePath("icon.png"));
  for (const int size : {48, 64, 128, 256}) {
    SavePng(MakeIcon(size), pictures.filePath(QStringLiteral("icon_%1.png").arg(size)));
  }
  for (int number = 1; number <= 26; ++number) {
    WriteBmp(MakeCardFace(number), karty.filePath(QStringLiteral("%1.bmp").arg(number)));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_pictures <picturesDir> <kartyDir>\n");
    return 2;
  }
  // Build machines have no display; the offscreen platform still gives fonts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // A substitute font would silently change every picture with lettering.
  if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
    std::fprintf(stderr, "make_pictures: font \"Liberation Sans\" is not installed (fonts-liberation)\n");
    return 1;
  }
  const QDir pictures(QString::fromLocal8Bit(argv[1]));
  const QDir karty(QString::fromLocal8Bit(argv[2]));
  if (!pictures.mkpath(".") || !karty.mkpath(".")) {
    std::fprintf(stderr, "make_pictures: cannot create the output folders\n");
    return 1;
  }
  try {
    MakeAll(pictures, karty);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
