// SPDX-License-Identifier: GPL-3.0-or-later
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

TFileFault KindFault(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return TFileFault::None;
  return S_ISDIR(info.st_mode) ? TFileFault::Folder : TFileFault::NotRegular;
}

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

}  // namespace

TFileLook::TFileLook(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    // EACCES from stat: a folder on the way may not be searched, so the file
    // may well be there.
    Fault = errno == EACCES ? TFileFault::FolderUnreadable
            : errno == ENOENT || errno == ENOTDIR ? TFileFault::Missing
                                                  : TFileFault::Unreadable;
    return;
  }
  Fault = KindFault(info);
  Size = info.st_size;
  ModifiedNs = Nanoseconds(info.st_mtim);
}

TRegularFile::TRegularFile(const std::string& path) {
  // The name is looked at before anything is opened: opening a device can
  // already do something.
  if ((Fault = TFileLook(path).Fault) != TFileFault::None) return;
  // Non-blocking: what is opened may have been swapped for a FIFO meanwhile.
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    Fault = errno == ENOENT ? TFileFault::Missing : TFileFault::Unreadable;
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) info.st_mode = 0;
  if ((Fault = KindFault(info)) != TFileFault::None) {
    close(fd);
    fd = -1;
    return;
  }
  Size = info.st_size;
  ModifiedNs = Nanoseconds(info.st_mtim);
}

TRegularFile::~TRegularFile() {
  if (fd >= 0) close(fd);
}

int TRegularFile::Release() {
  const int released = fd;
  fd = -1;
  return released;
}
