// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: how the game is played, and the logos of its makers.
// Shown by the help mark of the main window, hidden by "Zamknij" or by its
// close box; it lives as long as the main window.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "shell/controls/controls.h"
#include "shell/controls/picture.h"

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2();

  // The controls under the names the game's rules give them:
  TPictureBox* Image1;    // the makers' logo, top left
  TLabel* Label1;         // the heading over the magazine's logo
  TPictureBox* Image2;    // the magazine's logo, top right
  QPlainTextEdit* Memo1;  // how the game is played, read-only
  QPushButton* Button1;   // "Zamknij": hides the window

  void Button1Click();    // hides the window; the next "?" shows it again

 protected:
  // Closing only hides the window; the next "?" shows it again.
  void closeEvent(QCloseEvent* event) override;
  // Return and Escape close it, as they close every box of the game.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitFrame();

  bool FrameFitted = false;
};
