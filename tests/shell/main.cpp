// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests run in a real QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>

#include "dialog_watch.h"

namespace {

TDialogAnswer CurrentAnswer;

// Asks the answer for a box still shown, and again while it is left open.
void Answer(const QPointer<QMessageBox>& box) {
  if (!box || !box->isVisible()) return;
  if (!CurrentAnswer) {
    ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
    box->done(QMessageBox::Ok);
    return;
  }
  const QMessageBox::StandardButton answer = CurrentAnswer(*box);
  if (!box || !box->isVisible()) return;  // the answer waited, and the box closed meanwhile
  if (answer == QMessageBox::NoButton) {  // left for the test, or for the box itself, to close
    QTimer::singleShot(50, box, [box] { Answer(box); });
    return;
  }
  QAbstractButton* button = box->button(answer);
  if (!button) {
    ADD_FAILURE() << "no such button on the message box: " << box->text().toStdString();
    box->done(QMessageBox::Ok);
    return;
  }
  button->click();
}

// Every message box is taken up as it is shown, so the answers are asked in
// the order the boxes opened, whichever lies on top. The answer comes from
// the box's own event loop: one given while it is being shown would close
// it before that loop runs.
class TBoxWatch : public QObject {
 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(object))
        QMetaObject::invokeMethod(box, [box = QPointer<QMessageBox>(box)] { Answer(box); }, Qt::QueuedConnection);
    return false;
  }
};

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
  TBoxWatch watch;
  application.installEventFilter(&watch);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TResetAnswers);
  return RUN_ALL_TESTS();
}
