// The media player on SDL's audio device. The sound stays decoded at the
// file's own format and SDL converts it in small chunks for the device, so a
// long music file costs no more memory than its WAV. Decoded sounds are kept
// while their files are unchanged: reopening one reads nothing.
#pragma once

#include "sound/media_player.h"
#include "sound/sound_cache.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

// Gives the sound stream the role "game" on PulseAudio and on PipeWire's
// PulseAudio server, for the desktop's ducking, corking and per-role volume:
// they take it from the process's environment, as SDL passes its role hint
// on to neither. A role the user set stands. Call before any thread starts.
void MarkStreamAsGame();

class TSdlMediaPlayer final : public TMediaPlayer {
public:
  TSdlMediaPlayer() = default;
  ~TSdlMediaPlayer() override;

  void Open() override;
  void Play() override;
  void Stop() override;
  std::int32_t Position() const override;
  void SetPosition(std::int32_t ms) override;
  TMPModes Mode() const override;

private:
  static void SDLCALL Feed(void* self, Uint8* stream, int len);
  void Fill(Uint8* stream, int len);
  void EnsureDevice(const SDL_AudioSpec& spec);
  void CloseSound();
  void RequireOpen() const;
  void BeginTail();

  // Touched only by the caller's thread.
  bool audioReady = false;
  SDL_AudioDeviceID device = 0;
  // The music and the nine fighting sounds fit in this with room to spare.
  TSoundCache cache{std::uint64_t{96} << 20};

  // Read by the audio thread too, without the lock: written only while the
  // device is closed, before it is opened and unpaused, so the audio thread
  // never sees them change. Keep it so.
  SDL_AudioSpec deviceSpec{};
  Uint32 frameSize = 0;
  Uint32 fadeFrames = 0;

  // Shared with the audio thread: changed only under SDL_LockAudioDevice.
  bool soundOpen = false;
  std::shared_ptr<const TDecodedSound> sound;
  Uint32 frames = 0;
  Uint32 position = 0;  // frames handed to the device so far
  bool playing = false;
  Uint32 fadeInDone = 0;
  std::vector<Uint8> tail;  // the few ms after a stop, faded out so it does not click
  Uint32 tailFrames = 0;
  Uint32 tailDone = 0;
};
