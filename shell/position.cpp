// SPDX-License-Identifier: GPL-3.0-or-later
#include "position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// A 800x600 window on a 1920x1080 desktop goes to (560, 240); one larger than the desktop would
// get a negative half, which becomes 0.
QPoint CentredPlace(QSize desktop, QSize window) {
  return {std::max(0, (desktop.width() - window.width()) / 2),
          std::max(0, (desktop.height() - window.height()) / 2)};
}

void PlaceOnFirstShow(QWidget* window) {
  static const char* const shownOnce = "wojnaShownOnce";
  if (window->property(shownOnce).toBool()) return;
  // The mark lives on the window itself as a dynamic property, so each window is placed once,
  // however often it is shown again.
  window->setProperty(shownOnce, true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  window->move(CentredPlace(screen->virtualSize(), window->frameGeometry().size()));
}

namespace {

// One axis: the place between lowest and highest nearest to at; lowest when
// there is no such place.
int Nearest(int at, int lowest, int highest) { return highest < lowest ? lowest : std::clamp(at, lowest, highest); }

// A hidden or minimized window is left where it is.
void BringBack(QWidget* window, QRect shown) {
  if (!window->isVisible() || window->isMinimized()) return;
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QPoint place = PlaceOnScreen(window->pos(), shown, screen->availableGeometry());
  if (place != window->pos()) window->move(place);
}

}  // namespace

// With shown spanning 10 to 209 and a screen from 0 to 999, x may run from -10 to 790, so a window
// at 900 moves to 790. Both right edges are inclusive, so their difference needs no correction.
QPoint PlaceOnScreen(QPoint at, QRect shown, QRect screen) {
  return {Nearest(at.x(), screen.left() - shown.left(), screen.right() - shown.right()),
          Nearest(at.y(), screen.top() - shown.top(), screen.bottom() - shown.bottom())};
}

void KeepOnScreen(QWidget* window, QRect shown) {
  // The window is the context of the connections, so they end with it and the captured pointer is
  // not used afterwards.
  const auto watch = [window, shown](QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, window, [window, shown] { BringBack(window, shown); });
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(qApp, &QGuiApplication::screenAdded, window, watch);
  // The window may land on another screen, or on none left where it was.
  QObject::connect(qApp, &QGuiApplication::screenRemoved, window,
                   [window, shown] { QMetaObject::invokeMethod(window, [window, shown] { BringBack(window, shown); },
                                                               Qt::QueuedConnection); });
}
