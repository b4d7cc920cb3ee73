// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_scale.h"

#include <QGuiApplication>
#include <stdexcept>

#include "bitmap_reader.h"

bool DoubledScreen() { return qApp->devicePixelRatio() > 1.0; }

QString DoubledPath(const QString& path) {
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  // A dot before the last slash belongs to a folder: "a.b/card" has its dot at 1 and slash at 3,
  // so it becomes "a.b/card@2x".
  const int end = dot > slash ? dot : path.size();
  return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

QImage SharperPicture(const QImage& picture, const QString& path) {
  if (!DoubledScreen()) return picture;
  try {
    // A missing doubled file ends in the catch below like a damaged one, since ReadBitmap throws
    // for both.
    QImage sharp = ReadBitmap(DoubledPath(path));
    if (sharp.size() != picture.size() * 2) return picture;
    sharp.setDevicePixelRatio(2.0);
    return sharp;
  } catch (const std::runtime_error&) {
    return picture;
  }
}
