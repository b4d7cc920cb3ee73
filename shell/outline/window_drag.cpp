// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

TWindowDrag::TWindowDrag(QWidget* surface, std::function<bool(QPoint)> answersAsTitleBar)
    : QObject(surface), Surface(surface), AnswersAsTitleBar(std::move(answersAsTitleBar)) {
  surface->installEventFilter(this);
}

bool TWindowDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Surface) return false;
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  QWidget* window = Surface->window();
  const QPoint global = mouse->globalPosition().toPoint();

  if (type == QEvent::MouseButtonPress) {
    State = Idle;
    if (mouse->button() != Qt::LeftButton ||
        !AnswersAsTitleBar(Surface->mapTo(window, mouse->position().toPoint())))
      return false;
    State = Pressed;
    PressPlace = global;
    WindowPlace = window->pos();
    return true;
  }
  if (State == Idle) return false;
  if (type == QEvent::MouseButtonRelease) {
    State = Idle;
    return true;
  }
  const QPoint moved = global - PressPlace;
  if (State == Pressed) {
    if (moved.manhattanLength() < QApplication::startDragDistance()) return true;
    // A window manager moves the window itself from here on; asked once per
    // press, since some stay in move mode after a press that never moved.
    if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) {
      State = Idle;
      return true;
    }
    State = Following;
  }
  // No window manager: the window follows the mouse by our own hand.
  window->move(WindowPlace + moved);
  return true;
}
