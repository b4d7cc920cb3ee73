// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: draws one bitmap, at its natural size from the top-left
// corner or stretched to the whole control, opaque or with its key colour
// left out (white in a two-colour bitmap, else the colour of the bottom-left
// pixel). It has no background of its own, so what lies below shows through
// wherever it draws nothing. Sizes are in window units, so a picture drawn
// for a doubled screen fills the control as the plain one does.
#pragma once

#include <QImage>
#include <QWidget>

class TPictureBox : public QWidget {
  Q_OBJECT

 public:
  enum TFit { Natural, Stretch };
  enum TKey { Opaque, Transparent };

  TPictureBox(QWidget* parent, const QRect& place, TFit fit, TKey key);

  void SetPicture(const QImage& picture);
  // A picture already as this control shows it: its key colour left out where
  // the control has one, the control's size where it stretches. Shown as it
  // is, shared, not copied.
  void SetReadyPicture(const QImage& picture);
  // A disabled picture takes no mouse input; the click falls to what lies below.
  void SetClickable(bool clickable);
  // Whether a click on it does anything: the mouse reaches it and something
  // listens to its clicks.
  bool TakesClicks() const;

 signals:
  void Clicked();
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TFit Fit;
  TKey Key;
  QImage Picture;  // ready to draw
  bool Pressed = false;
};
