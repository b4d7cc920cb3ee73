// SPDX-License-Identifier: GPL-3.0-or-later
// Where the build put the generated pictures.
#pragma once

#include "bmp_reader.h"

#include <string>

inline const std::string PicturesDir = WOJNA_PICTURES_DIR;
inline const std::string KartyDir = WOJNA_KARTY_DIR;

inline std::string PicturePath(const std::string& name) { return PicturesDir + "/" + name; }
// The face as the game reads it (scale 1) or drawn for doubled screens (scale 2).
inline std::string CardFacePath(int number, int scale = 1) {
  return KartyDir + "/" + std::to_string(number) + (scale == 1 ? ".bmp" : "@2x.bmp");
}

inline constexpr Rgb KeyColour{255, 0, 180};
inline constexpr int CardWidth = 111;
inline constexpr int CardHeight = 152;
