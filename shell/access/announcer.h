// Tells a screen reader a piece of news without moving the focus. Qt 6.4 has
// no announcement event, and Orca 43 speaks changes of the focused control
// only; what it does speak, at once and whatever has the focus, is a
// notification being shown, and one inside a status bar without the word
// "notification" before it. So the news is the name of such a notification,
// shown anew for each piece. Neither takes any room on the screen.
#pragma once

#include <QWidget>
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
  TAnnouncement* Shown;
};
