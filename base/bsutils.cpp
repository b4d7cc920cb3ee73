// SPDX-License-Identifier: GPL-3.0-or-later
#include "bsutils.h"

#include <climits>
#include <cstdlib>
#include <memory>

std::string AddBackslash(const std::string& text) {
  if (text.empty() || text.back() == '/') return text;
  return text + '/';
}

std::string AppDirOf(const std::string& executablePath) {
  const auto slash = executablePath.rfind('/');
  if (slash == std::string::npos) return {};
  std::string dir = executablePath.substr(0, slash + 1);
  // A root keeps its separator; any other directory loses it before one is added back.
  if (dir.size() > 1 && dir[dir.size() - 2] != '/') dir.pop_back();
  return AddBackslash(dir);
}

std::string AppDir() {
  static const std::string dir = [] {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath("/proc/self/exe", nullptr), &std::free);
    return real ? AppDirOf(real.get()) : std::string{};
  }();
  return dir;
}
