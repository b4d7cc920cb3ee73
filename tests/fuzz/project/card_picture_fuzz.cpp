// SPDX-License-Identifier: GPL-3.0-or-later
// Any file where a card face should be either loads as a picture or is
// refused with std::runtime_error (the game's error box); it never crashes.
#include <unistd.h>

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "shell/pictures/bitmap_reader.h"

namespace {

// One file per fuzzing process, rewritten for every input, in the run's own
// folder (TMPDIR) so that it goes with the run.
const QString& FacePath() {
  static const QString path = [] {
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/face-XXXXXX.bmp";
    const int fd = mkstemps(name.data(), 4);
    if (fd >= 0) close(fd);
    return QString::fromLocal8Bit(name.c_str());
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(FacePath().toLocal8Bit().constData(), "wb");
  if (!file) __builtin_trap();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  try {
    const QImage image = ReadBitmap(FacePath());
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) __builtin_trap();
    // The picture control reads the key colour from the bottom-left pixel.
    static_cast<void>(image.pixel(0, image.height() - 1));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
