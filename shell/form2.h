// The help window: how the game is played, and the logos of its makers.
#pragma once

#include <QWidget>

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2();
};

extern TForm2* Form2;
