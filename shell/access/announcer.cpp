#include "announcer.h"

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window), Shown(new TAnnouncement(this)) {
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  Shown->setGeometry(0, 0, 0, 0);
  Shown->hide();
  show();
}

void TAnnouncer::Say(const std::string& news) {
  // Hidden first: the same words again are new news all the same.
  Shown->hide();
  Shown->setAccessibleName(QString::fromStdString(news));
  Shown->show();
}
