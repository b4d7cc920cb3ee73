// SPDX-License-Identifier: GPL-3.0-or-later
// Presses on a surface that answer as the title bar drag its window. The drag
// begins at the first move past the platform's drag distance, so a press that
// never moves stays a plain press.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

class TWindowDrag : public QObject {
 public:
  // answersAsTitleBar gets the press point in window coordinates.
  TWindowDrag(QWidget* surface, std::function<bool(QPoint)> answersAsTitleBar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum TState { Idle, Pressed, Following };

  QWidget* Surface;
  std::function<bool(QPoint)> AnswersAsTitleBar;
  TState State = Idle;
  QPoint PressPlace;
  QPoint WindowPlace;
};
