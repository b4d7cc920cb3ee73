// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the game's pictures at build time, at a scale of 1 or 2:
//   make_pictures <scale> <picturesDir> <kartyDir>
// Runs without a display; the output depends only on this code and the font.

#include "assets/pictures/scene/background.h"
#include "assets/pictures/marks/banner.h"
#include "bmp_writer.h"
#include "assets/pictures/cards/card_back.h"
#include "assets/pictures/cards/card_face.h"
#include "assets/pictures/marks/fonderka_logo.h"
#include "assets/pictures/marks/glyphs.h"
#include "assets/pictures/marks/icon.h"
#include "assets/pictures/marks/magazine_logo.h"
#include "palette.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace {

void SavePng(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

// Pictures for doubled screens carry "@2x" in their names, as Qt expects.
QString Named(const QString& name, int scale) {
  return scale == 1 ? name + QStringLiteral(".bmp") : QStringLiteral("%1@%2x.bmp").arg(name).arg(scale);
}

void MakeAll(int scale, const QDir& pictures, const QDir& karty) {
  WriteBmp(MakeBackground(scale), pictures.filePath(Named("background", scale)));
  WriteBmp(MakeCardBack(scale), pictures.filePath(Named("card_back", scale)));
  WriteBmp(MakeBanner(scale), pictures.filePath(Named("banner", scale)));
  WriteBmp(MakeFonderkaLogo(scale), pictures.filePath(Named("fonderka", scale)));
  WriteBmp(MakeMagazineLogo(scale), pictures.filePath(Named("magazine", scale)));
  for (int number = 1; number <= 26; ++number) {
    WriteBmp(MakeCardFace(number, scale), karty.filePath(Named(QString::number(number), scale)));
  }
  // The glyphs are square pixel art, as sharp doubled as drawn again; the
  // icons come in their own sizes.
  if (scale != 1) return;
  WriteBmp(MakeMinimiseGlyph(), pictures.filePath("minimise.bmp"));
  WriteBmp(MakeCloseGlyph(), pictures.filePath("close.bmp"));
  SavePng(ReduceColours(MakeIcon(32), 16), pictures.filePath("icon.png"));
  for (const int size : {16, 22, 24, 48, 64, 128, 256, 512}) {
    SavePng(MakeIcon(size), pictures.filePath(QStringLiteral("icon_%1.png").arg(size)));
  }
  SaveIconSvg(pictures.filePath("icon.svg"));
}

}  // namespace

int main(int argc, char* argv[]) {
  const int scale = argc == 4 ? std::atoi(argv[1]) : 0;
  if (scale != 1 && scale != 2) {
    std::fprintf(stderr, "usage: make_pictures <1|2> <picturesDir> <kartyDir>\n");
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
  const QDir pictures(QString::fromLocal8Bit(argv[2]));
  const QDir karty(QString::fromLocal8Bit(argv[3]));
  if (!pictures.mkpath(".") || !karty.mkpath(".")) {
    std::fprintf(stderr, "make_pictures: cannot create the output folders\n");
    return 1;
  }
  try {
    MakeAll(scale, pictures, karty);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
