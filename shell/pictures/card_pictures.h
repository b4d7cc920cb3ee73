// SPDX-License-Identifier: GPL-3.0-or-later
// Loads card faces from their bitmap files into the two face-up card pictures.
#pragma once

#include "shell/controls/picture.h"
#include "table/table.h"

class TWidgetCardPictures : public TCardPictures {
 public:
  void Attach(TPictureBox* image1, TPictureBox* image4) {
    Image1 = image1;
    Image4 = image4;
  }
  void LoadCard(TImage image, const std::string& path) override;
  void ShowBack(TImage image) override;

 private:
  TPictureBox* Image1 = nullptr;
  TPictureBox* Image4 = nullptr;
};
