// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <string>

#include "sound/media_player.h"

namespace {

// Loads SDL at run time and hands out its functions through one shared table. Sdl calls
// LoadSdlLibrary on first use, which looks up each entry by name with dlsym, the field's own type
// giving the cast. A missing name throws, so a table that is returned has no null entry.
template <typename TFunction>
void Find(void* handle, TFunction& function, const char* name) {
  function = reinterpret_cast<TFunction>(dlsym(handle, name));
  if (!function) throw EMCIDeviceError(std::string("SDL: no ") + name);
}

}  // namespace

TSdlLibrary LoadSdlLibrary(const char* fileName) {
  // Kept open for the rest of the run: the audio thread lives in it.
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw EMCIDeviceError(dlerror());
  TSdlLibrary sdl{};
  Find(handle, sdl.InitSubSystem, "SDL_InitSubSystem");
  Find(handle, sdl.QuitSubSystem, "SDL_QuitSubSystem");
  Find(handle, sdl.SetHint, "SDL_SetHint");
  Find(handle, sdl.GetError, "SDL_GetError");
  Find(handle, sdl.RWFromFP, "SDL_RWFromFP");
  Find(handle, sdl.LoadWAV_RW, "SDL_LoadWAV_RW");
  Find(handle, sdl.FreeWAV, "SDL_FreeWAV");
  Find(handle, sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
  Find(handle, sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
  Find(handle, sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
  Find(handle, sdl.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
  Find(handle, sdl.UnlockAudioDevice, "SDL_UnlockAudioDevice");
  Find(handle, sdl.MixAudioFormat, "SDL_MixAudioFormat");
  Find(handle, sdl.TLSCleanup, "SDL_TLSCleanup");
  return sdl;
}

// The lock is held while loading, so threads that call at once load the library a single time. The
// table is stored only after a full load and never replaced, so the returned reference stays valid
// after the lock is released.
const TSdlLibrary& Sdl() {
  static std::mutex guard;
  static std::optional<TSdlLibrary> library;
  const std::lock_guard lock(guard);
  if (!library) library = LoadSdlLibrary("libSDL2-2.0.so.0");
  return *library;
}
