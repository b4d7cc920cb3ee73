// The main window and its hidden help window, as start-up makes them, and a
// wait for what the window system does in its own time.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "form1.h"
#include "form2.h"

class TFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = &form1;
    Form2 = &form2;
  }
  void TearDown() override {
    Form1 = nullptr;
    Form2 = nullptr;
  }
  TForm1 form1;
  TForm2 form2;
};

// Handles events until the condition holds; false if it never does (the
// bound only keeps a broken test from hanging).
inline bool Eventually(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}
