// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window) {
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  for (TAnnouncement*& shown : Shown) {
    shown = new TAnnouncement(this);
    shown->setGeometry(0, 0, 0, 0);
    shown->hide();
  }
  show();
}

void TAnnouncer::Say(const std::string& news) {
  TAnnouncement* shown = Shown[Next];
  Next = (Next + 1) % Shown.size();
  // Flat review reads the bar itself: the last news.
  setAccessibleName(QString::fromStdString(news));
  // Hidden first: shown again, it is news again, also in the same words.
  shown->hide();
  shown->setAccessibleName(QString::fromStdString(news));
  shown->show();
}
