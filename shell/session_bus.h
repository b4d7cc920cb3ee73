// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop session that hangs leaves its D-Bus listening but silent. Qt's
// accessibility bridge asks the session bus while the first window is built
// and would wait on it for a minute and more; asked briefly first, the game
// starts without the bridge instead. Plain C++: a socket and one line of the
// D-Bus handshake.
#pragma once

#include <chrono>
#include <optional>
#include <string>

// Where the bus at `address` (the value of DBUS_SESSION_BUS_ADDRESS) listens,
// as a sockaddr_un path, with a leading '\0' for an abstract name; nothing for
// an address that is no Unix socket. The first of several addresses counts,
// as it does for D-Bus.
std::optional<std::string> SessionBusSocket(const std::string& address);

class TSessionBusProbe {
public:
  // Starts the conversation: connects and says the first word of the
  // handshake, waiting for nothing. `address` null or empty: the bus D-Bus
  // finds without one, $XDG_RUNTIME_DIR/bus.
  explicit TSessionBusProbe(const char* address);
  ~TSessionBusProbe();
  TSessionBusProbe(const TSessionBusProbe&) = delete;
  TSessionBusProbe& operator=(const TSessionBusProbe&) = delete;

  // False when the bus took the connection but has said nothing by the
  // deadline. True when it answered, and also when there is no bus to reach
  // or it refused at once: nothing waits on such a bus either.
  bool Answered(std::chrono::steady_clock::time_point deadline);

private:
  int fd = -1;
  bool silent = false;  // connected, but the bus has not yet taken the connection
};
