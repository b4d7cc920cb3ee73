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
#include "sound/sdl_media_player.h"
#include "texts_qt.h"

namespace {

bool Empty(const char* name) {
  const char* value = std::getenv(name);
  return !value || !*value;
}

// Qt would abort with a long report; one clear line serves a person better.
bool NoScreen() { return Empty("QT_QPA_PLATFORM") && Empty("DISPLAY") && Empty("WAYLAND_DISPLAY"); }

// On a Wayland desktop the game runs through XWayland: there a window may
// place itself, drag itself by its band and take its planet shape, which a
// native Wayland client may not. A player's own choice of platform stands.
void PreferX11() {
  if (Empty("QT_QPA_PLATFORM") && !Empty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char** argv) {
  if (NoScreen()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(NoDisplayText.size()), NoDisplayText.data());
    return 1;
  }
  PreferX11();
  MarkStreamAsGame();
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
