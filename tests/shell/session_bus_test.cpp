// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up's look at the session bus: where the address points, and
// whether a bus that takes the connection answers.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <thread>

#include "session_bus.h"

namespace {

using namespace std::chrono_literals;

TEST(SessionBus, TheAddressNamesAUnixSocketOrNone) {
  const struct {
    const char* address;
    std::optional<std::string> socket;
  } cases[] = {
      {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
      {"unix:abstract=/tmp/dbus-AbC,guid=0123", std::string("\0/tmp/dbus-AbC", 14)},
      {"unix:guid=0123,path=/tmp/a%20b%3bc", "/tmp/a b;c"},
      {"unix:path=/first;unix:path=/second", "/first"},
      {"tcp:host=localhost,port=4000", std::nullopt},
      {"unix:tmpdir=/tmp", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(SessionBusSocket(c.address), c.socket);
  }
}

// A listening socket in a folder of its own; `serve` gets each connection.
class TBus {
public:
  explicit TBus(std::function<void(int)> serve) {
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const std::string path = Path();
    path.copy(where.sun_path, sizeof where.sun_path - 1);
    bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
    listen(fd, 4);
    if (serve) server = std::thread([this, serve] { serve(accept(fd, nullptr, nullptr)); });
  }
  ~TBus() {
    shutdown(fd, SHUT_RDWR);
    if (server.joinable()) server.join();
    close(fd);
  }
  std::string Address() const { return "unix:path=" + Path(); }

private:
  std::string Path() const { return dir.filePath("bus").toStdString(); }
  QTemporaryDir dir;
  int fd;
  std::thread server;
};

TEST(SessionBus, OnlyABusThatTakesTheConnectionAndSaysNothingIsSilent) {
  const auto answers = [](int connection) {
    char word[16];
    // A bus that answers anything at all is a bus that answers.
    if (read(connection, word, sizeof word) > 0 && write(connection, "REJECTED EXTERNAL\r\n", 19) < 0) ADD_FAILURE();
    close(connection);
  };
  TBus answering(answers);
  EXPECT_TRUE(TSessionBusProbe(answering.Address().c_str()).Answered(std::chrono::steady_clock::now() + 10s));

  TBus stopped(nullptr);  // listens, as a stopped bus does, but never reads
  EXPECT_FALSE(TSessionBusProbe(stopped.Address().c_str()).Answered(std::chrono::steady_clock::now() + 50ms));

  // Nothing there, or nothing the probe can reach: Qt fails as fast, no one waits.
  for (const char* none : {"unix:path=/nonexistent/wojna/bus", "tcp:host=localhost,port=9"})
    EXPECT_TRUE(TSessionBusProbe(none).Answered(std::chrono::steady_clock::now() + 10s)) << none;
}

}  // namespace
