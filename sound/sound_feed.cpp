// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_feed.h"

#include "sound/sdl_library.h"

#include <algorithm>
#include <cstring>

namespace {

// Short enough not to be heard as a fade, long enough to hide the step.
constexpr Uint32 FadeMs = 5;

// A sound that ends sooner than this after its Play is told its end only this
// long after the Play: a very short music played over and over then wakes the
// game a couple of times a second, not at the device's pace. Below the
// shortest fighting sound the game ships (0.5 s), whose ends come as ever.
constexpr Uint32 EndToldAfterMs = 400;

}  // namespace

std::uint64_t TSoundFeed::Open(std::shared_ptr<const TDecodedSound> opened) {
  std::shared_ptr<const TDecodedSound> closed;
  const std::lock_guard lock(guard);
  closed = CloseLocked();  // freed after the lock
  open = true;
  if (opened) Take(std::move(opened));
  return ++opening;
}

void TSoundFeed::Close() {
  std::shared_ptr<const TDecodedSound> closed;
  const std::lock_guard lock(guard);
  closed = CloseLocked();
}

bool TSoundFeed::Play(bool autoRewind) {
  const std::lock_guard lock(guard);
  if (!open) return false;
  endDue = false;
  if (playing) return true;
  rewind = autoRewind;
  if (sound)
    StartPlaying();
  else
    playing = true;  // from where it stands once decoded
  return true;
}

bool TSoundFeed::Stop() {
  const std::lock_guard lock(guard);
  if (!open) return false;
  BeginTail();
  playing = false;
  endDue = false;
  return true;
}

bool TSoundFeed::SetPositionMs(std::int32_t ms) {
  const std::lock_guard lock(guard);
  if (!open) return false;
  BeginTail();
  playing = false;
  endDue = false;
  if (sound)
    position = FramesAt(ms);
  else
    pendingMs = std::max(ms, 0);
  return true;
}

std::int32_t TSoundFeed::PositionMs() const {
  const std::lock_guard lock(guard);
  if (!open) return 0;
  if (!sound) return pendingMs;
  return static_cast<std::int32_t>(std::int64_t{position} * 1000 / sound->Spec.freq);
}

TMPModes TSoundFeed::Mode() const {
  const std::lock_guard lock(guard);
  if (playing) return TMPModes::Playing;
  return open ? TMPModes::Stopped : TMPModes::NotReady;
}

void TSoundFeed::SetOnEnd(std::function<void()> told) {
  const std::lock_guard lock(guard);
  onEnd = std::move(told);
}

void TSoundFeed::Decoded(std::uint64_t number, std::shared_ptr<const TDecodedSound> decoded) {
  const std::lock_guard lock(guard);
  if (!open || number != opening || sound) return;
  Take(std::move(decoded));
  position = FramesAt(pendingMs);
  if (!playing) return;
  playing = false;
  StartPlaying();
}

void TSoundFeed::Failed(std::uint64_t number) {
  std::shared_ptr<const TDecodedSound> closed;
  const std::lock_guard lock(guard);
  if (open && number == opening) closed = CloseLocked();
}

void TSoundFeed::DeviceOpened(const SDL_AudioSpec& spec) {
  const std::lock_guard lock(guard);
  device = spec;
  deviceOpen = true;
  tailFrames = tailDone = 0;
}

void TSoundFeed::NoDevice() {
  const std::lock_guard lock(guard);
  deviceOpen = false;
  tailFrames = tailDone = 0;
}

void SDLCALL TSoundFeed::Feed(void* self, Uint8* stream, int len) { static_cast<TSoundFeed*>(self)->Fill(stream, len); }

// Runs on SDL's device thread.
void TSoundFeed::Fill(Uint8* stream, int len) {
  const TSdlLibrary& sdl = Sdl();  // once a callback, not once a frame
  const std::lock_guard lock(guard);
  std::memset(stream, device.silence, static_cast<std::size_t>(len));
  if (!deviceOpen) return;  // a device on its way out
  const Uint32 deviceFrame = FrameBytes(device);
  const Uint32 room = static_cast<Uint32>(len) / deviceFrame;
  const bool counting = endDue || (playing && Fed());
  if (playing && Fed()) {
    const Uint32 count = std::min(room, frames - position);
    const Uint8* source = sound->Samples + std::size_t{position} * frameSize;
    Uint32 done = 0;
    for (; done < count && fadeInDone < fadeFrames; ++done, ++fadeInDone) {
      const int volume = static_cast<int>(SDL_MIX_MAXVOLUME * fadeInDone / fadeFrames);
      sdl.MixAudioFormat(stream + done * frameSize, source + done * frameSize, device.format, frameSize, volume);
    }
    std::memcpy(stream + done * frameSize, source + done * frameSize, std::size_t{count - done} * frameSize);
    position += count;
    if (position >= frames) {
      playing = false;
      endDue = true;
    }
  }
  for (Uint32 i = 0; i < room && tailDone < tailFrames; ++i, ++tailDone) {
    const int volume = static_cast<int>(SDL_MIX_MAXVOLUME * (tailFrames - tailDone) / (tailFrames + 1));
    sdl.MixAudioFormat(stream + i * deviceFrame, tail.data() + std::size_t{tailDone} * deviceFrame, device.format,
                       deviceFrame, volume);
  }
  if (counting) sincePlay += room;
  if (endDue && std::uint64_t{sincePlay} * 1000 >= std::uint64_t{EndToldAfterMs} * device.freq) {
    endDue = false;
    if (onEnd) onEnd();
  }
}

void TSoundFeed::Take(std::shared_ptr<const TDecodedSound> decoded) {
  sound = std::move(decoded);
  frames = sound->Frames;
  frameSize = FrameBytes(sound->Spec);
  fadeFrames = std::max<Uint32>(1, static_cast<Uint32>(sound->Spec.freq) * FadeMs / 1000);
}

bool TSoundFeed::Fed() const { return open && sound && deviceOpen && SameFormat(sound->Spec, device); }

void TSoundFeed::StartPlaying() {
  if (rewind && position >= frames) position = 0;
  if (position >= frames) return;
  playing = true;
  sincePlay = 0;
  // A start in the middle of the sound fades in; a start from the beginning
  // keeps the sound's own attack.
  fadeInDone = position > 0 ? 0 : fadeFrames;
}

// Before a playing sound is cut off: the next few ms go out fading to silence
// while the position stays where it was.
void TSoundFeed::BeginTail() {
  if (!playing || !Fed()) return;
  tailFrames = std::min(fadeFrames, frames - position);
  tailDone = 0;
  const Uint8* from = sound->Samples + std::size_t{position} * frameSize;
  tail.assign(from, from + std::size_t{tailFrames} * frameSize);
}

std::shared_ptr<const TDecodedSound> TSoundFeed::CloseLocked() {
  BeginTail();
  open = false;
  playing = false;
  endDue = false;
  frames = 0;
  position = 0;
  pendingMs = 0;
  return std::move(sound);
}

Uint32 TSoundFeed::FramesAt(std::int32_t ms) const {
  // Rounded up, so that reading the position back gives the same milliseconds
  // and a stored position resumes at most one millisecond early.
  const std::int64_t frame = (std::int64_t{std::max(ms, 0)} * sound->Spec.freq + 999) / 1000;
  return static_cast<Uint32>(std::min<std::int64_t>(frame, frames));
}
