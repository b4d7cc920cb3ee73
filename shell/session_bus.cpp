// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// D-Bus addresses escape any byte as %XX.
std::string Unescaped(const std::string& value) {
  std::string plain;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size()) {
      plain += static_cast<char>(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      plain += value[i];
    }
  }
  return plain;
}

}  // namespace

// Only the first address of the list counts: "unix:path=/tmp/bus,guid=1;tcp:host=x" gives
// "/tmp/bus". An abstract name comes back with a leading zero byte, which is how the kernel tells
// it from a path.
std::optional<std::string> SessionBusSocket(const std::string& address) {
  const std::string first = address.substr(0, address.find(';'));
  if (!first.starts_with("unix:")) return std::nullopt;
  const std::string keys = first.substr(5);
  for (std::size_t start = 0; start < keys.size();) {
    // Without a further comma find gives npos, which min turns into the end of the text, so the
    // last pair is read too and the loop ends.
    const std::size_t end = std::min(keys.find(',', start), keys.size());
    const std::string pair = keys.substr(start, end - start);
    if (pair.starts_with("path=")) return Unescaped(pair.substr(5));
    if (pair.starts_with("abstract=")) return '\0' + Unescaped(pair.substr(9));
    start = end + 1;
  }
  return std::nullopt;
}

TSessionBusProbe::TSessionBusProbe(const char* address) {
  std::optional<std::string> socketName;
  if (address && *address) {
    socketName = SessionBusSocket(address);
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    socketName = std::string(runtime) + "/bus";
  }
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  // The name must be shorter than sun_path, which leaves room for a path's closing zero; the
  // zeroed struct already supplies it.
  if (!socketName || socketName->empty() || socketName->size() >= sizeof where.sun_path) return;
  std::memcpy(where.sun_path, socketName->data(), socketName->size());
  // The length counts a path's closing zero but nothing after an abstract name, where an extra
  // zero would be part of the name.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketName->size() +
                                             ((*socketName)[0] == '\0' ? 0 : 1));
  fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
    // A bus whose queue of connections is full takes no more: as silent as one that never reads.
    silent = errno == EAGAIN;
    close(fd);
    fd = -1;
    return;
  }
  // A credentials byte, then a command the bus must answer, if only to refuse it.
  static constexpr char Hello[] = "\0AUTH\r\n";
  // The literal's own closing zero is left out, so seven bytes go: the zero in front, AUTH and the
  // line end. MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE.
  if (send(fd, Hello, sizeof Hello - 1, MSG_NOSIGNAL) < 0) {
    close(fd);
    fd = -1;
  }
}

TSessionBusProbe::~TSessionBusProbe() {
  if (fd >= 0) close(fd);
}

bool TSessionBusProbe::Answered(std::chrono::steady_clock::time_point deadline) {
  // Without a connection there is nothing to wait for: only a full queue counts as no answer,
  // while a missing or refused bus gives true.
  if (fd < 0) return !silent;
  pollfd answer{fd, POLLIN, 0};
  for (;;) {
    // Worked out anew after each interrupting signal, so the deadline holds. Rounding up makes 0.4
    // ms left a wait of 1 ms, not 0; a passed deadline becomes 0, since a negative timeout would
    // make poll wait forever.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int ready = poll(&answer, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    if (ready > 0) return true;  // a reply, or the bus hung up: either way it is alive
    if (ready == 0) return false;
    if (errno != EINTR) return true;
  }
}
