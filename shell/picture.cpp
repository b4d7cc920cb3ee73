#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

TPictureBox::TPictureBox(QWidget* parent, const QRect& place, TFit fit, TKey key)
    : QWidget(parent), Fit(fit), Key(key) {
  setGeometry(place);
}

void TPictureBox::SetPicture(const QImage& picture) {
  // Sizes in window units: a doubled picture fills its control as the plain one does.
  const qreal ratio = picture.devicePixelRatio();
  QImage image = picture;
  if (Fit == Stretch && picture.deviceIndependentSize() != QSizeF(size())) {
    image = picture.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setDevicePixelRatio(ratio);
  }
  if (Key == Transparent && !picture.isNull()) {
    // The key comes from the bitmap as given: white for a two-colour one, else
    // its bottom-left pixel. Exact matches vanish, after scaling too.
    const QRgb keyColour =
        picture.depth() == 1 ? qRgb(255, 255, 255) : picture.pixel(0, picture.height() - 1) | 0xFF000000u;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((line[x] | 0xFF000000u) == keyColour) line[x] = 0;
    }
  }
  Pixmap = QPixmap::fromImage(image);
  // A picture that covers its whole control lets Qt skip painting what lies below.
  setAttribute(Qt::WA_OpaquePaintEvent, Key == Opaque && Pixmap.deviceIndependentSize() == QSizeF(size()));
  update();
}

void TPictureBox::SetClickable(bool clickable) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

void TPictureBox::paintEvent(QPaintEvent* event) {
  if (Pixmap.isNull()) return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  // A picture with more pixels than the screen gives it is shrunk smoothly;
  // one with fewer is enlarged pixel by pixel, which keeps its edges crisp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, Pixmap.devicePixelRatio() > devicePixelRatioF());
  painter.drawPixmap(0, 0, Pixmap);
}

void TPictureBox::mousePressEvent(QMouseEvent* event) {
  Pressed = event->button() == Qt::LeftButton;
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  Pressed = false;
  if (click) emit Clicked();
}

void TPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}
