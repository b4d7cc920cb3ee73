// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "assets/pictures/picture_key.h"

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
  // The key comes from the bitmap as given; exact matches vanish, after scaling too.
  SetReadyPicture(Key == Transparent && !picture.isNull() ? LeaveOutKey(image, KeyColour(picture)) : ReadyToDraw(image));
}

void TPictureBox::SetReadyPicture(const QImage& picture) {
  Picture = picture;
  // A picture that covers its whole control lets Qt skip painting what lies below.
  setAttribute(Qt::WA_OpaquePaintEvent, Key == Opaque && Picture.deviceIndependentSize() == QSizeF(size()));
  update();
}

void TPictureBox::SetClickable(bool clickable) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

bool TPictureBox::TakesClicks() const {
  // The computer's deck and card are bound like the player's, but the mouse
  // passes through them: they take no clicks.
  return !testAttribute(Qt::WA_TransparentForMouseEvents) &&
         isSignalConnected(QMetaMethod::fromSignal(&TPictureBox::Clicked));
}

void TPictureBox::paintEvent(QPaintEvent* event) {
  if (Picture.isNull()) return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  // A picture with more pixels than the screen gives it is shrunk smoothly;
  // one with fewer is enlarged pixel by pixel, which keeps its edges crisp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, Picture.devicePixelRatio() > devicePixelRatioF());
  painter.drawImage(0, 0, Picture);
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
