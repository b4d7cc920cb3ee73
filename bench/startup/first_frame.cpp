// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and measures the time until its window named "Trebolanda"
// shows its first painted frame (the first probe turns its colour), then until
// it is complete (every probe shows its colour), then its resident memory a
// second later. A probe is X,Y,RRGGBB, or X,Y,any for anything but black.
//   bench_first_frame PROBE... -- PROGRAM...
// Prints: "<first ms> <complete ms> <resident kB>".
// Finding the probes of a complete window:
//   bench_first_frame --pick X,Y,W,H... -- PROGRAM...
// waits two seconds, then prints two probes for each rectangle: its commonest
// colour, and the pixel farthest from it (the ink of a text, the detail of a
// picture), so that the complete frame waits for every control's text too.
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
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

struct TProbe {
  int X = 0, Y = 0;
  bool Any = false;
  unsigned long Colour = 0;
};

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

pid_t Start(char** program) {
  const pid_t child = fork();
  if (child == 0) {
    execv(program[0], program);
    _exit(127);
  }
  return child;
}

void End(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

// The shown window, or 0 while there is none.
Window Shown(Display* display) {
  const Window window = FindWindow(display, DefaultRootWindow(display));
  XWindowAttributes attributes;
  if (window && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
    return window;
  return 0;
}

bool Shows(Display* display, Window window, const TProbe& probe) {
  XImage* image = XGetImage(display, window, probe.X, probe.Y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return probe.Any ? pixel != 0 : pixel == probe.Colour;
}

double Colour(unsigned long a, unsigned long b) {
  double sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double d = double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

int Pick(Display* display, const std::vector<std::string>& rects, char** program) {
  const pid_t child = Start(program);
  const auto start = TClock::now();
  Window window = 0;
  while (!(window = Shown(display)) && TClock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  int status = window ? 0 : 1;
  for (const std::string& text : rects) {
    int x, y, w, h;
    if (!window || std::sscanf(text.c_str(), "%d,%d,%d,%d", &x, &y, &w, &h) != 4) {
      status = 1;
      break;
    }
    XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) {
      status = 1;
      break;
    }
    std::map<unsigned long, int> counts;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) ++counts[XGetPixel(image, i, j) & 0xFFFFFF];
    unsigned long common = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
      if (count > most) common = colour, most = count;
    int commonX = -1, commonY = -1, inkX = 0, inkY = 0;
    double far = -1;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const unsigned long pixel = XGetPixel(image, i, j) & 0xFFFFFF;
        if (pixel == common && commonX < 0) commonX = i, commonY = j;
        if (const double d = Colour(pixel, common); d > far) far = d, inkX = i, inkY = j;
      }
    std::printf("%d,%d,%06lx %d,%d,%06lx\n", x + commonX, y + commonY, common, x + inkX, y + inkY,
                XGetPixel(image, inkX, inkY) & 0xFFFFFF);
    XDestroyImage(image);
  }
  End(child);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  int dashes = 1;
  while (dashes < argc && std::strcmp(argv[dashes], "--") != 0) ++dashes;
  if (dashes + 1 >= argc || dashes < 2) {
    std::fprintf(stderr, "usage: %s PROBE... -- PROGRAM...\n       %s --pick X,Y,W,H... -- PROGRAM...\n",
                 argv[0], argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  char** program = argv + dashes + 1;
  if (std::strcmp(argv[1], "--pick") == 0) return Pick(display, {argv + 2, argv + dashes}, program);

  std::vector<TProbe> probes;
  for (int i = 1; i < dashes; ++i) {
    TProbe probe;
    char colour[16] = {};
    if (std::sscanf(argv[i], "%d,%d,%15s", &probe.X, &probe.Y, colour) != 3) return 2;
    probe.Any = std::strcmp(colour, "any") == 0;
    probe.Colour = std::strtoul(colour, nullptr, 16);
    probes.push_back(probe);
  }

  const auto start = TClock::now();
  const pid_t child = Start(program);
  const auto since = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - start).count();
  };
  long first = -1, complete = -1;
  while (complete < 0 && TClock::now() - start < std::chrono::seconds(20)) {
    if (const Window window = Shown(display)) {
      if (first < 0 && Shows(display, window, probes.front())) first = since();
      if (first >= 0) {
        bool all = true;
        for (const TProbe& probe : probes) all = all && Shows(display, window, probe);
        if (all) complete = since();
      }
    }
    XSync(display, False);
    if (complete < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long resident = ResidentKb(child);
  End(child);
  std::printf("%ld %ld %ld\n", first, complete, resident);
  return complete < 0 ? 1 : 0;
}
