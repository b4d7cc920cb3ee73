// SPDX-License-Identifier: GPL-3.0-or-later
// The one typeface of all the game's lettering, chosen by family name so the
// pictures come out the same wherever the font package is installed.
#pragma once

#include <QFont>

inline QFont Lettering(int pixelSize, QFont::Weight weight = QFont::Bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}
