// SPDX-License-Identifier: GPL-3.0-or-later
// Every card face at both scales, for tests that look at where things sit:
// positions are given in picture units and multiplied by the scale.
#pragma once

#include "bmp_reader.h"
#include "picture_files.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

struct FaceAtScale {
  int number = 0;
  int scale = 1;
  int Rank() const { return number % 13 == 0 ? 13 : number % 13; }  // 1..13: 2..10, W, D, K, A
  bool Hearts() const { return number <= 13; }
};

inline std::vector<FaceAtScale> FacesOfRanks(int lowest, int highest) {
  std::vector<FaceAtScale> faces;
  for (const int scale : {1, 2}) {
    for (int number = 1; number <= 26; ++number) {
      const FaceAtScale face{number, scale};
      if (face.Rank() >= lowest && face.Rank() <= highest) faces.push_back(face);
    }
  }
  return faces;
}

inline std::string FaceCaseName(const FaceAtScale& face) {
  return "face_" + std::to_string(face.number) + "_x" + std::to_string(face.scale);
}

// The picture turned half round, so the lower corner can be read like the upper one.
inline Bmp Turned(Bmp picture) {
  std::reverse(picture.pixels.begin(), picture.pixels.end());
  return picture;
}

// Red and black ink both drop the green channel far below the paper's.
inline bool Ink(Rgb c) { return c.g < 150; }

struct Box {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < 0; }
  int Width() const { return Empty() ? 0 : right - left + 1; }
  int Height() const { return Empty() ? 0 : bottom - top + 1; }
};

// The bounding box of the ink in columns [x0, x1) and rows [y0, y1).
inline Box InkBox(const Bmp& picture, int x0, int y0, int x1, int y1) {
  Box box;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!Ink(picture.At(x, y))) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}
