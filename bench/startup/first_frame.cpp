// Starts a program and measures the time until its window named "Trebolanda"
// shows its first painted frame (a probe pixel turns the expected colour, or
// anything but black), then its resident memory a second later.
//   bench_first_frame X Y RRGGBB|any PROGRAM...
// Prints: "<milliseconds> <resident kB>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

Window FindWindow(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    const bool match = std::strcmp(name, "Trebolanda") == 0;
    XFree(name);
    if (match) return window;
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindWindow(display, children[i]);
    if (children) XFree(children);
  }
  return found;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s X Y RRGGBB|any PROGRAM...\n", argv[0]);
    return 2;
  }
  const int probeX = std::atoi(argv[1]);
  const int probeY = std::atoi(argv[2]);
  const bool any = std::strcmp(argv[3], "any") == 0;
  const unsigned long expected = any ? 0 : std::strtoul(argv[3], nullptr, 16);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window root = DefaultRootWindow(display);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[4], argv + 4);
    _exit(127);
  }
  long milliseconds = -1;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    const Window window = FindWindow(display, root);
    XWindowAttributes attributes;
    if (window && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
      XImage* image = XGetImage(display, window, probeX, probeY, 1, 1, AllPlanes, ZPixmap);
      if (image) {
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        if (any ? pixel != 0 : pixel == expected) {
          milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start).count();
          break;
        }
      }
    }
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long resident = ResidentKb(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::printf("%ld %ld\n", milliseconds, resident);
  return milliseconds < 0 ? 1 : 0;
}
