// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its hidden help window, as start-up makes them.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTest>

#include "form1.h"
#include "shell/help/form2.h"

// A stored picture as drawn for a screen of this scale, read straight from the
// bitmap the build drew: what that screen must show.
inline QImage StoredForScale(const char* name, int scale) {
  return QImage(QStringLiteral(WOJNA_PICTURES_DIR "/%1%2.bmp").arg(name, scale == 2 ? "@2x" : ""));
}

class TFormsTest : public ::testing::Test {
 protected:
  void SetUp() override { form1.Form2 = &form2; }
  TForm1 form1;
  TForm2 form2;
};

// The main window shown and active, the focus on "Rozdaj" as at start-up,
// the table ticking as fast as the events come.
class TShownFormsTest : public TFormsTest {
 protected:
  void SetUp() override {
    TFormsTest::SetUp();
    form1.TickInterval = 1;
    form1.show();
    form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    form1.Button1->setFocus();
  }
};
