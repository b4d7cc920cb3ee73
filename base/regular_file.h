// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game opens a file it reads (a card face, a sound): only a
// regular file, opened so that nothing behind the name can make the caller
// wait. A FIFO would block an ordinary open for good, a device may never
// end; both are refused before they are opened.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TFileFault { None, Missing, FolderUnreadable, Unreadable, Folder, NotRegular };

// What the name shows without opening anything: enough to tell a file that
// has not changed since it was last read.
struct TFileLook {
  explicit TFileLook(const std::string& path);
  TFileFault Fault = TFileFault::None;
  std::int64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // the modification time, in ns since the epoch
};

class TRegularFile {
public:
  explicit TRegularFile(const std::string& path);
  ~TRegularFile();
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;

  TFileFault Fault = TFileFault::None;
  std::int64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // of the file opened, which the name may no longer show

  // The open descriptor (-1 after a fault); Release hands it over to be closed elsewhere.
  int Descriptor() const { return fd; }
  int Release();

private:
  int fd = -1;
};
