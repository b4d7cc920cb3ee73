#include "position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint CentredPlace(QSize desktop, QSize window) {
  return {std::max(0, (desktop.width() - window.width()) / 2),
          std::max(0, (desktop.height() - window.height()) / 2)};
}

void PlaceOnFirstShow(QWidget* window) {
  static const char* const shownOnce = "wojnaShownOnce";
  if (window->property(shownOnce).toBool()) return;
  window->setProperty(shownOnce, true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  window->move(CentredPlace(screen->virtualSize(), window->frameGeometry().size()));
}
