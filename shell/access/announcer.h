// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader a piece of news without moving the focus. Qt 6.4 has
// no announcement event, and Orca 43 speaks changes of the focused control
// only; what it does speak, whatever has the focus, is a notification being
// shown, and one inside a status bar without the word "notification" before
// it. So each piece of news is the name of such a notification, shown anew.
// Orca reads the name when it comes to the event, which under load can be
// after the next piece: so the pieces take turns over a few notifications
// instead of renaming one. The bar itself is named by the last piece, for
// flat review. None of them takes any room on the screen.
#pragma once

#include <QWidget>
#include <array>
#include <string>

class TAnnouncement : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

class TAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget* window);
  void Say(const std::string& news);

 private:
  std::array<TAnnouncement*, 8> Shown;
  std::size_t Next = 0;
};
