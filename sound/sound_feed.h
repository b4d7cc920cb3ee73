// SPDX-License-Identifier: GPL-3.0-or-later
// What the audio device plays, shared by three threads: the game's, which
// opens, plays, stops and seeks; the audio thread, which brings the decoded
// sound and says which format the device takes; and SDL's device thread,
// which takes the samples. Every change happens under one lock that is held
// for a few copies only, never across a call into SDL, so that no thread ever
// waits on the sound server through it.
#pragma once

#include "sound/media_player.h"
#include "sound/sound_cache.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Whether SDL hands samples of one to a device of the other unconverted.
inline bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

class TSoundFeed {
public:
  // The game's side. Open closes what was open and returns the number of this
  // opening; sound may be null while it is still being decoded. The others
  // return false when nothing is open.
  std::uint64_t Open(std::shared_ptr<const TDecodedSound> sound);
  void Close();
  bool Play(bool autoRewind);
  bool Stop();
  bool SetPositionMs(std::int32_t ms);
  std::int32_t PositionMs() const;  // 0 with nothing open
  TMPModes Mode() const;
  // Told, on SDL's thread and under the lock, when a playing sound reaches
  // its end; null to tell no one.
  void SetOnEnd(std::function<void()> onEnd);

  // The audio thread's side, for the opening numbered `opening`: its sound
  // decoded, or its failure, which closes it. Either is ignored once another
  // opening has followed.
  void Decoded(std::uint64_t opening, std::shared_ptr<const TDecodedSound> sound);
  void Failed(std::uint64_t opening);
  // The format of the device that calls Feed from now on; NoDevice while
  // there is none. A sound is handed over only in the device's own format.
  void DeviceOpened(const SDL_AudioSpec& spec);
  void NoDevice();

  // SDL's callback; userdata is the feed.
  static void SDLCALL Feed(void* self, Uint8* stream, int len);

private:
  void Fill(Uint8* stream, int len);
  // The rest are called with the lock held.
  void Take(std::shared_ptr<const TDecodedSound> sound);
  bool Fed() const;
  void StartPlaying();
  void BeginTail();
  std::shared_ptr<const TDecodedSound> CloseLocked();
  Uint32 FramesAt(std::int32_t ms) const;

  mutable std::mutex guard;
  std::function<void()> onEnd;

  std::uint64_t opening = 0;  // the number of the last Open
  bool open = false;
  std::shared_ptr<const TDecodedSound> sound;  // null while being decoded
  Uint32 frames = 0;
  Uint32 position = 0;  // frames handed to the device so far
  std::int32_t pendingMs = 0;  // the position set while the sound was being decoded
  bool playing = false;
  bool rewind = false;  // the AutoRewind of a Play made while the sound was being decoded
  Uint32 frameSize = 0;
  Uint32 fadeFrames = 1;
  Uint32 fadeInDone = 0;

  bool deviceOpen = false;
  SDL_AudioSpec device{};
  std::vector<Uint8> tail;  // the few ms after a stop, faded out so it does not click
  Uint32 tailFrames = 0;
  Uint32 tailDone = 0;

  bool endDue = false;  // the end is reached but not told yet
  Uint32 sincePlay = 0;  // frames the device took since the Play
};
