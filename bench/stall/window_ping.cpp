// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game's window goes without answering: sends the window the
// window manager's ping (_NET_WM_PING), one at a time, and times each reply.
// Qt answers the ping on the window's own thread, so a reply N ms late is a
// window that answered nothing for N ms.
//   bench_window_ping WINDOW_ID
// Pings every 5 ms until SIGTERM or SIGINT, or until the window is gone, then
// prints "<pings answered> <worst ms> <median ms>". A ping unanswered at the
// signal is waited for up to a minute more, so that a window frozen then
// counts with the whole of its freeze; unanswered still, it counts with the
// time it waited.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

volatile sig_atomic_t Stop = 0;
constexpr auto LastWait = std::chrono::seconds(60);
bool Gone = false;

int NoteGone(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) Gone = true;
  return 0;
}

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  XSetErrorHandler(NoteGone);
  // Qt sends the reply to the root window, for those who watch its structure.
  XSelectInput(display, root, StructureNotifyMask);
  XSelectInput(display, window, StructureNotifyMask);
  struct sigaction stop {};
  stop.sa_handler = [](int) { Stop = 1; };
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);

  std::vector<double> replies;
  double unanswered = 0;
  for (long stamp = 1; !Stop && !Gone; ++stamp) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    const auto sent = TClock::now();
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    bool answered = false;
    while (!answered && !Gone && (!Stop || TClock::now() - sent < LastWait)) {
      while (XPending(display)) {
        XNextEvent(display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == window) Gone = true;
        answered |= event.type == ClientMessage && event.xclient.message_type == protocols &&
                    static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == stamp;
      }
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      if (!answered) poll(&connection, 1, 5);
    }
    if (answered)
      replies.push_back(Ms(TClock::now() - sent));
    else if (!Gone)
      unanswered = Ms(TClock::now() - sent);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::vector<double> sorted = replies;
  std::sort(sorted.begin(), sorted.end());
  const double worst = std::max(sorted.empty() ? 0.0 : sorted.back(), unanswered);
  std::printf("%zu %.1f %.1f\n", replies.size(), worst, sorted.empty() ? 0.0 : sorted[sorted.size() / 2]);
  XCloseDisplay(display);
  return 0;
}
