// SPDX-License-Identifier: GPL-3.0-or-later
// SDL is opened at the first sound: a missing or wrong library is a device
// error like any other, which the game answers with a beep.
#include <gtest/gtest.h>

#include <string>

#include "sound/media_player.h"
#include "sound/sdl_library.h"

namespace {

TEST(SdlLibrary, AMissingOrWrongLibraryIsADeviceErrorNamingWhatFailed) {
  const struct {
    const char* file;
    const char* named;  // a part of the error text
  } cases[] = {
      {"libSDL2-not-installed.so.0", "libSDL2-not-installed.so.0"},
      {"libm.so.6", "SDL_InitSubSystem"},
  };
  for (const auto& c : cases) {
    try {
      LoadSdlLibrary(c.file);
      ADD_FAILURE() << c.file << " loaded";
    } catch (const EMCIDeviceError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
