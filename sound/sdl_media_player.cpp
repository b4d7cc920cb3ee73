#include "sound/sdl_media_player.h"

#include "sound/sdl_library.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

void MarkStreamAsGame() { setenv("PULSE_PROP_media.role", "game", 0); }

namespace {

// Short enough not to be heard as a fade, long enough to hide the step.
constexpr Uint32 FadeMs = 5;

// About 20 ms a callback: fine-grained position, quick start of a sound.
Uint16 BufferFrames(int freq) {
  Uint16 frames = 64;
  while (frames < freq / 50 && frames < 8192) frames *= 2;
  return frames;
}

class TDeviceLock {
public:
  explicit TDeviceLock(SDL_AudioDeviceID locked) : device(locked) {
    if (device != 0) Sdl().LockAudioDevice(device);
  }
  ~TDeviceLock() {
    if (device != 0) Sdl().UnlockAudioDevice(device);
  }
  TDeviceLock(const TDeviceLock&) = delete;
  TDeviceLock& operator=(const TDeviceLock&) = delete;

private:
  SDL_AudioDeviceID device;
};

[[noreturn]] void ThrowSdlError() { throw EMCIDeviceError(Sdl().GetError()); }

}  // namespace

TSdlMediaPlayer::~TSdlMediaPlayer() {
  if (device != 0) Sdl().CloseAudioDevice(device);
  sound.reset();
  if (audioReady) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void TSdlMediaPlayer::Open() {
  CloseSound();
  std::shared_ptr<const TDecodedSound> loaded = cache.Load(FileName, SizeLimit);
  EnsureDevice(loaded->Spec);

  TDeviceLock lock(device);
  sound = std::move(loaded);
  frames = sound->Frames;
  position = 0;
  playing = false;
  soundOpen = true;
}

void TSdlMediaPlayer::Play() {
  RequireOpen();
  TDeviceLock lock(device);
  if (playing) return;
  if (AutoRewind && position >= frames) position = 0;
  if (position >= frames) return;
  playing = true;
  // A start in the middle of the sound fades in; a start from the beginning
  // keeps the sound's own attack.
  fadeInDone = position > 0 ? 0 : fadeFrames;
}

void TSdlMediaPlayer::Stop() {
  RequireOpen();
  TDeviceLock lock(device);
  BeginTail();
  playing = false;
}

std::int32_t TSdlMediaPlayer::Position() const {
  TDeviceLock lock(device);
  if (!soundOpen) return 0;
  return static_cast<std::int32_t>(std::int64_t{position} * 1000 / deviceSpec.freq);
}

void TSdlMediaPlayer::SetPosition(std::int32_t ms) {
  RequireOpen();
  TDeviceLock lock(device);
  BeginTail();
  playing = false;
  // Rounded up, so that reading the position back gives the same milliseconds
  // and a stored position resumes at most one millisecond early.
  const std::int64_t frame = (std::int64_t{std::max(ms, 0)} * deviceSpec.freq + 999) / 1000;
  position = static_cast<Uint32>(std::min<std::int64_t>(frame, frames));
}

TMPModes TSdlMediaPlayer::Mode() const {
  TDeviceLock lock(device);
  if (playing) return TMPModes::Playing;
  return soundOpen ? TMPModes::Stopped : TMPModes::NotReady;
}

void SDLCALL TSdlMediaPlayer::Feed(void* self, Uint8* stream, int len) {
  static_cast<TSdlMediaPlayer*>(self)->Fill(stream, len);
}

// Runs on SDL's audio thread with the device locked.
void TSdlMediaPlayer::Fill(Uint8* stream, int len) {
  const TSdlLibrary& sdl = Sdl();  // once a callback, not once a frame
  std::memset(stream, deviceSpec.silence, static_cast<std::size_t>(len));
  const Uint32 room = static_cast<Uint32>(len) / frameSize;
  if (playing) {
    const Uint32 count = std::min(room, frames - position);
    const Uint8* source = sound->Samples + std::size_t{position} * frameSize;
    Uint32 done = 0;
    for (; done < count && fadeInDone < fadeFrames; ++done, ++fadeInDone) {
      const int volume = static_cast<int>(SDL_MIX_MAXVOLUME * fadeInDone / fadeFrames);
      sdl.MixAudioFormat(stream + done * frameSize, source + done * frameSize, deviceSpec.format,
                         frameSize, volume);
    }
    std::memcpy(stream + done * frameSize, source + done * frameSize,
                std::size_t{count - done} * frameSize);
    position += count;
    if (position >= frames) {
      playing = false;
      if (OnEnd) OnEnd();
    }
  }
  for (Uint32 i = 0; i < room && tailDone < tailFrames; ++i, ++tailDone) {
    const int volume = static_cast<int>(SDL_MIX_MAXVOLUME * (tailFrames - tailDone) / (tailFrames + 1));
    sdl.MixAudioFormat(stream + i * frameSize, tail.data() + std::size_t{tailDone} * frameSize,
                       deviceSpec.format, frameSize, volume);
  }
}

void TSdlMediaPlayer::EnsureDevice(const SDL_AudioSpec& spec) {
  if (device != 0) {
    const bool sameFormat = deviceSpec.freq == spec.freq && deviceSpec.format == spec.format &&
                            deviceSpec.channels == spec.channels;
    if (sameFormat && Sdl().GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return;
    Sdl().CloseAudioDevice(device);  // another format, or the device went away
    device = 0;
  }
  if (!audioReady) {
    // Read when the audio backend connects: the desktop mixer shows the game by these.
    Sdl().SetHint(SDL_HINT_APP_NAME, "Trebolanda");
    Sdl().SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Trebolanda");
    Sdl().SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Trebolanda");
    Sdl().SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    // SDL would catch SIGTERM and SIGINT for an event queue nobody reads, and
    // the game would outlive a log-out or a Ctrl+C.
    Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) ThrowSdlError();
    audioReady = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = spec.freq;
  wanted.format = spec.format;
  wanted.channels = spec.channels;
  wanted.samples = BufferFrames(spec.freq);
  wanted.callback = &TSdlMediaPlayer::Feed;
  wanted.userdata = this;
  // No changes allowed: the callback sees the file's own format and SDL does
  // the conversion for the real device.
  device = Sdl().OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec, 0);
  if (device == 0) {
    const std::string text = Sdl().GetError();
    // Start over at the next Open, so that a device plugged in meanwhile is found.
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    audioReady = false;
    throw EMCIDeviceError(text);
  }
  frameSize = SDL_AUDIO_BITSIZE(deviceSpec.format) / 8 * deviceSpec.channels;
  fadeFrames = std::max<Uint32>(1, static_cast<Uint32>(deviceSpec.freq) * FadeMs / 1000);
  tail.assign(std::size_t{fadeFrames} * frameSize, 0);
  tailFrames = 0;
  tailDone = 0;
  Sdl().PauseAudioDevice(device, 0);
}

void TSdlMediaPlayer::CloseSound() {
  TDeviceLock lock(device);
  BeginTail();
  playing = false;
  soundOpen = false;
  sound.reset();
  frames = 0;
  position = 0;
}

void TSdlMediaPlayer::RequireOpen() const {
  if (!soundOpen) throw EMCIDeviceError(NotOpenText);
}

// Called with the device locked, before a playing sound is cut off: the next
// few ms go out fading to silence while the position stays where it was.
void TSdlMediaPlayer::BeginTail() {
  if (!playing) return;
  tailFrames = std::min(fadeFrames, frames - position);
  tailDone = 0;
  std::memcpy(tail.data(), sound->Samples + std::size_t{position} * frameSize,
              std::size_t{tailFrames} * frameSize);
}
