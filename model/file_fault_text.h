// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file the game reads cannot be read, in the player's words.
#pragma once

#include <string_view>

#include "base/regular_file.h"

// Empty for TFileFault::None.
std::string_view FileFaultText(TFileFault fault);
