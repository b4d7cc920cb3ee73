// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the times a file is opened, by this process or any other, through
// inotify: no tracing, no preloaded library. The kernel queues the event
// before open returns, so a count taken afterwards is exact.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

class TOpenCounter {
public:
  explicit TOpenCounter(const std::string& path) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd < 0 || inotify_add_watch(fd, path.c_str(), IN_OPEN) < 0) throw std::runtime_error("cannot watch " + path);
  }
  ~TOpenCounter() { close(fd); }
  TOpenCounter(const TOpenCounter&) = delete;
  TOpenCounter& operator=(const TOpenCounter&) = delete;

  // The opens since the watch began.
  int Opens() {
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(fd, events, sizeof events)) > 0;)
      for (ssize_t at = 0; at < got; at += static_cast<ssize_t>(sizeof(inotify_event) + Event(events + at)->len))
        opens += (Event(events + at)->mask & IN_OPEN) != 0;
    return opens;
  }

private:
  static const inotify_event* Event(const char* at) { return reinterpret_cast<const inotify_event*>(at); }
  int fd;
  int opens = 0;
};
