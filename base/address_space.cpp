// SPDX-License-Identifier: GPL-3.0-or-later
#include "address_space.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// Reads the soft limit, the one the kernel enforces; a failed query counts as no limit.
std::optional<std::uint64_t> AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return limit.rlim_cur;
}

// The first field of statm is the total mapped size in pages, hence the multiplication; an
// unreadable file gives 0.
std::uint64_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

std::uint64_t ThreadBytes() {
  pthread_attr_t attributes;
  std::size_t stack = 8 << 20;  // glibc's own, for a stack limit of 8 MB
  std::size_t guard = 0;
  // If this fails, the values above stand: 8388608 bytes of stack and no guard.
  if (pthread_getattr_default_np(&attributes) == 0) {
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_getguardsize(&attributes, &guard);
    pthread_attr_destroy(&attributes);
  }
  return stack + guard;
}

// Needs one unbroken range, and the answer holds only for that moment. Zero bytes give false, as
// mmap refuses an empty length.
bool RoomFor(std::uint64_t bytes) {
  // Reserved, never touched: it costs no memory, only its addresses.
  void* reserved = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserved == MAP_FAILED) return false;
  munmap(reserved, bytes);
  return true;
}
