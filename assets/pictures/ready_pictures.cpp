// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the stored pictures into pixels ready to draw, compiled into the game
// so that start-up neither unpacks nor decodes nor converts them:
//   ready_pictures <out.cpp> NAME=BITMAP[,keyed]...
// Writes each picture's pixels beside out.cpp (NAME.pixels: 32-bit rows in
// the drawn format, the key colour left out of a keyed one) and out.cpp,
// which places them 64-byte aligned and lists them for ReadyPicture.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

#include "picture_key.h"

namespace {

bool Fail(const QString& why) {
  std::fprintf(stderr, "ready_pictures: %s\n", qPrintable(why));
  return false;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) || Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 3) return Fail("usage: ready_pictures <out.cpp> NAME=BITMAP[,keyed]..."), 2;
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString dir = QFileInfo(out).absolutePath();
  QString assembly, table;
  for (int i = 2; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    const QString name = argument.section('=', 0, 0);
    const QStringList source = argument.section('=', 1).split(',');
    QImage picture(source[0]);
    if (picture.isNull()) return Fail("cannot read " + source[0]), 1;
    picture = source.value(1) == "keyed" ? LeaveOutKey(picture, KeyColour(picture)) : ReadyToDraw(picture);
    QByteArray pixels;
    for (int y = 0; y < picture.height(); ++y)
      pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    const QString file = dir + '/' + name + ".pixels";
    if (!Write(file, pixels)) return 1;
    const QString symbol = QStringLiteral("wojna_ready_%1").arg(i - 2);
    assembly += QStringLiteral(
                    "asm(\".section .rodata\\n.balign 64\\n.type %1, @object\\n%1:\\n.incbin \\\"%2\\\"\\n"
                    ".size %1, .-%1\\n.previous\");\n"
                    "extern \"C\" const uchar %1[];\n")
                    .arg(symbol, file);
    table += QStringLiteral("    {\"%1\", %2, %3, %4, QImage::%5},\n")
                 .arg(name, symbol)
                 .arg(picture.width())
                 .arg(picture.height())
                 .arg(picture.format() == QImage::Format_RGB32 ? "Format_RGB32" : "Format_ARGB32_Premultiplied");
  }
  const QString code = "// Made by ready_pictures.\n#include \"shell/pictures/stored_pictures.h\"\n\n" + assembly +
                       "\nconst TReadyPicture ReadyPictures[] = {\n" + table + "};\n"
                       "const int ReadyPictureCount = " + QString::number(argc - 2) + ";\n";
  return Write(out, code.toUtf8()) ? 0 : 1;
}
