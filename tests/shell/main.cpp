// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests run in a real QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryFile>
#include <QTimer>

#include "dialog_watch.h"

namespace {

TDialogAnswer CurrentAnswer;

void WatchDialogs() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return;
  if (!CurrentAnswer) {
    ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
    box->done(QMessageBox::Ok);
    return;
  }
  const QMessageBox::StandardButton answer = CurrentAnswer(*box);
  if (answer == QMessageBox::NoButton) return;  // left for the test, or for the box itself, to close
  QAbstractButton* button = box->button(answer);
  if (!button) {
    ADD_FAILURE() << "no such button on the message box: " << box->text().toStdString();
    box->done(QMessageBox::Ok);
    return;
  }
  button->click();
}

// Clears the answer between tests. A test that ended the program (the quit
// answer) leaves every event loop started after it ending at once, message
// boxes' too; an application loop run through takes that back.
class TResetAnswers : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    CurrentAnswer = nullptr;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

}  // namespace

void AnswerDialogs(TDialogAnswer answer) { CurrentAnswer = std::move(answer); }

int main(int argc, char** argv) {
  // A doubled run (QT_SCALE_FACTOR=2) gets a screen of twice the pixels each
  // way, so that the screen is 800 x 800 window units at either scale.
  const int scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
  QTemporaryFile screens;
  if (!screens.open()) return 1;
  screens.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %1,
                                   "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                    .arg(800 * scale)
                    .toUtf8());
  screens.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
  qputenv("SDL_AUDIODRIVER", "dummy");  // real sound player, no sound card needed
  QApplication application(argc, argv);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &WatchDialogs);
  watch.start(50);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TResetAnswers);
  return RUN_ALL_TESTS();
}
