// SPDX-License-Identifier: GPL-3.0-or-later
// The directory of the running executable: the prefix of every asset path.
#pragma once

#include <string>

// The text with one "/" appended, unless it is empty or already ends in one.
std::string AddBackslash(const std::string& text);

// The directory part of an executable's full path, ending in exactly one "/":
// "/opt/wojna/wojna" gives "/opt/wojna/", "/wojna" gives "/".
std::string AppDirOf(const std::string& executablePath);

// AppDirOf the running executable's real path (symbolic links resolved, so a
// link in bin/ still finds the assets beside the real file). Worked out at
// the first call, which start-up makes, and kept: once the executable is
// replaced or deleted (an upgrade, a rebuild) its path no longer resolves.
std::string AppDir();
