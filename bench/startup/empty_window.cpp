// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: an empty frameless Qt window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Trebolanda"));
  window.setFixedSize(816, 592);
  window.show();
  return QApplication::exec();
}
