// The help window: how the game is played, and the logos of its makers.
// Shown by the help mark of the main window, hidden by "Zamknij" or by its
// close box; it lives as long as the main window.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "controls.h"
#include "picture.h"

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2();

  TPictureBox* Image1;
  TLabel* Label1;
  TPictureBox* Image2;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;

  void Button1Click();

 protected:
  // Closing only hides the window; the next "?" shows it again.
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitFrame();

  bool FrameFitted = false;
};

extern TForm2* Form2;
