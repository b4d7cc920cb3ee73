// The main window and its hidden help window, as start-up makes them.
#pragma once

#include <gtest/gtest.h>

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
