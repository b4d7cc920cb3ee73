// Start-up: the game state, the application, the main window, the hidden
// help window, then the message loop until the program is told to end.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "form1.h"
#include "form2.h"
#include "model/texts.h"
#include "position.h"
#include "texts_qt.h"

namespace {

// Qt would abort with a long report; one clear line serves a person better.
bool NoScreen() {
  const auto empty = [](const char* name) {
    const char* value = std::getenv(name);
    return !value || !*value;
  };
  return empty("QT_QPA_PLATFORM") && empty("DISPLAY") && empty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (NoScreen()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(NoDisplayText.size()), NoDisplayText.data());
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("wojna"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

  TForm1 form1;
  Form1 = &form1;
  TForm2 form2;
  Form2 = &form2;

  PlaceOnFirstShow(Form1);
  Form1->show();
  Form1->Button1->setFocus();
  const int result = QApplication::exec();
  Form2 = nullptr;
  Form1 = nullptr;
  return result;
}
