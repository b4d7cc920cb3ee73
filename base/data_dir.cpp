// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_dir.h"

#include <filesystem>
#include <system_error>

#include "bsutils.h"

namespace {

// Either folder alone is enough. The error_code overloads make a path that cannot be examined
// count as absent instead of throwing.
bool HoldsGameFiles(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "karty", error) ||
         std::filesystem::is_directory(folder / "sound", error);
}

}  // namespace

std::string DataDirOf(const std::string& appDir) {
  if (appDir.empty() || HoldsGameFiles(appDir)) return appDir;
  // From "/usr/lib/games/wojna/" the three steps up reach "/usr", giving "/usr/share/games/wojna".
  const std::filesystem::path shared = std::filesystem::path(appDir) / "../../../share/games/wojna";
  if (!HoldsGameFiles(shared)) return appDir;
  std::error_code error;
  // Resolves the ".." steps and links; the result has no final slash, so one is added.
  const std::filesystem::path real = std::filesystem::canonical(shared, error);
  return error ? appDir : AddBackslash(real.string());
}

std::string DataDir() {
  static const std::string dir = DataDirOf(AppDir());
  return dir;
}
