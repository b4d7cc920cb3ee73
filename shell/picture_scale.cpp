/*
 * Chooses between a plain picture and one drawn at twice the size under the same name with "@2x",
 * for built-in resources and for files alike. Where the screen gains nothing or no doubled one
 * exists, the plain picture serves.
 */
#include "picture_scale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <stdexcept>

#include "card_pictures.h"

bool DoubledScreen() { return qApp->devicePixelRatio() > 1.0; }

QString DoubledPath(const QString& path) {
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  const int end = dot > slash ? dot : path.size();
  return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

QImage StoredPicture(const QString& name) {
  const QString path = QStringLiteral(":/pictures/") + name;
  if (DoubledScreen() && QFileInfo::exists(DoubledPath(path))) {
    QImage doubled(DoubledPath(path));
    doubled.setDevicePixelRatio(2.0);
    return doubled;
  }
  return QImage(path);
}

QImage SharperPicture(const QImage& picture, const QString& path) {
  const QString doubled = DoubledPath(path);
  if (!DoubledScreen() || !QFileInfo::exists(doubled)) return picture;
  try {
    QImage sharp = ReadBitmap(doubled);
    // A 70x100 picture accepts only a 140x200 one, so that at ratio 2.0 both take the same room in
    // the window.
    if (sharp.size() != picture.size() * 2) return picture;
    sharp.setDevicePixelRatio(2.0);
    return sharp;
  } catch (const std::runtime_error&) {
    return picture;
  }
}
