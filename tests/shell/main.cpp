// The widget tests run in a real QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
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
  QAbstractButton* button = box->button(CurrentAnswer(*box));
  if (!button) {
    ADD_FAILURE() << "no such button on the message box: " << box->text().toStdString();
    box->done(QMessageBox::Ok);
    return;
  }
  button->click();
}

// Clears the answer between tests.
class TResetAnswers : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { CurrentAnswer = nullptr; }
};

}  // namespace

void AnswerDialogs(TDialogAnswer answer) { CurrentAnswer = std::move(answer); }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");  // real sound player, no sound card needed
  QApplication application(argc, argv);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &WatchDialogs);
  watch.start(50);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TResetAnswers);
  return RUN_ALL_TESTS();
}
