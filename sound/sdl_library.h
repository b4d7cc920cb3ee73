// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's library, opened at the first sound rather than at start-up: it and
// the thirty libraries it brings cost a start-up about 11 ms, and the music
// waits for the first deal anyway.
#pragma once

#include <SDL.h>

struct TSdlLibrary {
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_GetError) GetError;
  decltype(&::SDL_RWFromFP) RWFromFP;
  decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&::SDL_FreeWAV) FreeWAV;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
  decltype(&::SDL_UnlockAudioDevice) UnlockAudioDevice;
  decltype(&::SDL_MixAudioFormat) MixAudioFormat;
  decltype(&::SDL_TLSCleanup) TLSCleanup;
};

// The library by its file name; throws EMCIDeviceError with the loader's
// text when it or one of its functions cannot be found.
TSdlLibrary LoadSdlLibrary(const char* fileName);

// The installed SDL 2, opened on the first call and kept; a failed call
// leaves the next one to try again.
const TSdlLibrary& Sdl();
