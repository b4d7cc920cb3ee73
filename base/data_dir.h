// SPDX-License-Identifier: GPL-3.0-or-later
// The folder that holds the game's pictures and sounds (karty/, sound/): the
// prefix of every path the game reads them by.
#pragma once

#include <string>

// Where the files are for a game whose folder is appDir (ending in "/"):
// beside it, as in a build tree or a folder copied anywhere; else where the
// packages put them, share/games/wojna beside the lib/ of lib/games/wojna
// (../../../share/games/wojna), found from the program's own folder so that
// an unpacked pair of packages runs wherever it lies. With the files in
// neither place, appDir: the boxes then name the files missing beside the
// program.
// The result is a real path ending in exactly one "/".
std::string DataDirOf(const std::string& appDir);

// DataDirOf(AppDir()), worked out at the first call, which start-up makes.
std::string DataDir();
