// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the game state, the application, the main window, then the
// message loop until the program is told to end. The help window is built
// when it is first asked for.
#include <malloc.h>

#include <QApplication>
#include <QIcon>
#include <QThread>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/address_space.h"
#include "base/data_dir.h"
#include "form1.h"
#include "model/texts.h"
#include "shell/pictures/stored_pictures.h"
#include "position.h"
#include "session_bus.h"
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

void PrintLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Qt would make no window of a scale of zero or less and run on unseen.
void DropBadScaleFactor() {
  if (Empty("QT_SCALE_FACTOR")) return;
  const char* value = std::getenv("QT_SCALE_FACTOR");
  char* end = nullptr;
  const double factor = std::strtod(value, &end);
  if (end != value && *end == '\0' && std::isfinite(factor) && factor > 0) return;
  PrintLine(std::string(ScaleFactorIgnoredText) + value);
  unsetenv("QT_SCALE_FACTOR");
}

// While the application connects to the screen, Qt's messages are held back:
// a screen that cannot be opened ends in a fatal one, which Qt follows with
// an abort and English advice to reinstall. The game says it in one line and
// ends with status 1 instead; otherwise the held messages go out afterwards.
struct THeldMessage {
  QtMsgType Type;
  std::string Category;
  QString Text;
};
std::vector<THeldMessage> HeldMessages;
QtMessageHandler QtHandler = nullptr;

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv(!Empty("WAYLAND_DISPLAY") && Empty("DISPLAY") ? "WAYLAND_DISPLAY" : "DISPLAY");
    PrintLine(std::string(DisplayUnavailableBefore) + (display ? display : "") + std::string(DisplayUnavailableAfter));
    std::fflush(stderr);
    std::_Exit(1);
  }
  HeldMessages.push_back({type, context.category ? context.category : "", text});
}

// What the game maps after start-up beside its threads' stacks: Qt's plugins,
// SDL and its libraries, the decoded sounds and pictures, the windows built
// at first use. About 41 MB, measured; the rest is room to spare.
constexpr std::uint64_t PlayBytes = std::uint64_t{56} << 20;
// Beside Qt's pool of painting threads, up to one a core: the X reader, the
// session bus, the audio thread, and SDL's device and sound server threads.
constexpr int OtherThreads = 5;

std::string Megabytes(std::uint64_t bytes) {
  return std::to_string((bytes + (1 << 20) - 1) >> 20) + std::string(MegabytesText);
}

// Under a limit of the address space that leaves no room for the stacks of
// Qt's painting threads, Qt would show a window that waits for ever on the
// first of them it could not start. The game says so in one line instead,
// before any window. Before any thread starts.
bool RoomForTheGame() {
  const std::optional<std::uint64_t> limit = AddressSpaceLimit();
  if (!limit) return true;
  const std::uint64_t more = PlayBytes + std::uint64_t(QThread::idealThreadCount() + OtherThreads) * ThreadBytes();
  if (RoomFor(more)) return true;
  PrintLine(std::string(AddressSpaceLimitText) + std::to_string(*limit >> 20) + std::string(MegabytesText) +
            std::string(AddressSpaceNeedText) + Megabytes(AddressSpaceInUse() + more));
  return false;
}

// A healthy bus answers in well under a millisecond, a busy one in a few.
constexpr std::chrono::milliseconds SessionBusWait{100};

// Qt connects to the session bus as the first window is built and would wait
// there as long as the bus is silent. Without an answer now, Qt is given a
// bus address that fails at once: the game plays without the accessibility
// bridge for this session. Before the application, while no other thread runs.
void LeaveASilentSessionBus() {
  TSessionBusProbe bus(std::getenv("DBUS_SESSION_BUS_ADDRESS"));
  if (bus.Answered(std::chrono::steady_clock::now() + SessionBusWait)) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  PrintLine(std::string(SessionBusSilentText));
}

void ReleaseHeldMessages() {
  qInstallMessageHandler(QtHandler);
  for (const THeldMessage& message : HeldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
    QtHandler(message.Type, context, message.Text);
  }
  HeldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
  // Each thread that allocates would get a malloc arena of its own, and each
  // arena reserves 64 MB of address space: Qt's painting threads alone took
  // eight. Under a limit of the address space those reservations took the
  // room the threads' stacks needed. The game's threads allocate little, and
  // seldom at the same time. Before any thread starts.
  mallopt(M_ARENA_MAX, 1);
  if (NoScreen()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(NoDisplayText.size()), NoDisplayText.data());
    return 1;
  }
  DataDir();  // before anything can replace the executable
  PreferX11();
  DropBadScaleFactor();
  if (!RoomForTheGame()) return 1;
  LeaveASilentSessionBus();
  QtHandler = qInstallMessageHandler(HoldDuringStart);
  MarkStreamAsGame();
  QApplication application(argc, argv);
  ReleaseHeldMessages();
  QApplication::setApplicationName(QStringLiteral("wojna"));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(StoredPicture(QStringLiteral("icon")))));

  TForm1 form1;
  PlaceOnFirstShow(&form1);
  KeepOnScreen(&form1, form1.FormRegion1->Outline.boundingRect());
  form1.show();
  form1.Button1->setFocus();
  return QApplication::exec();
}
