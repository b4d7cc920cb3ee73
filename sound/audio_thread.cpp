// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audio_thread.h"

#include "sound/media_player.h"
#include "sound/sdl_library.h"

namespace {

// About 20 ms a callback: fine-grained position, quick start of a sound.
Uint16 BufferFrames(int freq) {
  Uint16 frames = 64;
  while (frames < freq / 50 && frames < 8192) frames *= 2;
  return frames;
}

}  // namespace

void TAudioThread::Ask(TSoundRequest request, std::chrono::milliseconds wait) {
  std::unique_lock lock(guard);
  if (!thread.joinable()) thread = std::thread(&TAudioThread::Run, shared_from_this());
  const std::uint64_t opening = request.Opening;
  const auto asking = std::chrono::steady_clock::now();
  const bool stuck = busySince && asking - *busySince > wait;
  asked = std::move(request);
  wake.notify_one();
  if (stuck) return;
  if (!answered.wait_until(lock, asking + wait, [&] { return answeredOpening == opening; })) return;
  if (failure) throw EMCIDeviceError(*failure);
}

void TAudioThread::Finish(std::shared_ptr<TAudioThread> audio, std::chrono::milliseconds wait) {
  std::unique_lock lock(audio->guard);
  if (!audio->thread.joinable()) return;  // never asked for a sound: SDL was never touched
  audio->quit = true;
  audio->wake.notify_one();
  const bool done = audio->answered.wait_for(lock, wait, [&] { return audio->finished; });
  lock.unlock();
  if (done)
    audio->thread.join();
  else
    audio->thread.detach();
}

void TAudioThread::Run(std::shared_ptr<TAudioThread> self) {
  TAudioThread& audio = *self;
  std::unique_lock lock(audio.guard);
  for (;;) {
    audio.wake.wait(lock, [&] { return audio.quit || audio.asked.Opening != audio.answeredOpening; });
    if (audio.quit) break;
    const TSoundRequest request = audio.asked;
    audio.busySince = std::chrono::steady_clock::now();
    lock.unlock();
    std::optional<std::string> failed = audio.Serve(request);
    lock.lock();
    audio.busySince.reset();
    if (failed) audio.Feed.Failed(request.Opening);
    audio.answeredOpening = request.Opening;
    audio.failure = std::move(failed);
    audio.answered.notify_all();
  }
  lock.unlock();
  audio.CloseDevice();
  if (audio.audioReady) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
  // SDL keeps an error text for each thread that met one, and lets it go by
  // itself only for threads of its own.
  try {
    Sdl().TLSCleanup();
  } catch (const EMCIDeviceError&) {
    // SDL never loaded: nothing kept.
  }
  lock.lock();
  audio.finished = true;
  audio.answered.notify_all();
}

std::optional<std::string> TAudioThread::Serve(const TSoundRequest& request) {
  try {
    std::shared_ptr<const TDecodedSound> sound = request.Sound;
    if (!sound) {
      sound = Cache.Load(request.Path, request.LimitBytes);
      Feed.Decoded(request.Opening, sound);
    }
    EnsureDevice(sound->Spec);
    return std::nullopt;
  } catch (const std::exception& error) {
    // Memory for a large file, say: on this thread it must end as a failure.
    return error.what();
  }
}

void TAudioThread::EnsureDevice(const SDL_AudioSpec& spec) {
  if (device != 0) {
    if (SameFormat(deviceSpec, spec) && Sdl().GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return;
    CloseDevice();  // another format, or the device went away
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
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) throw EMCIDeviceError(Sdl().GetError());
    audioReady = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = spec.freq;
  wanted.format = spec.format;
  wanted.channels = spec.channels;
  wanted.samples = BufferFrames(spec.freq);
  wanted.callback = &TSoundFeed::Feed;
  wanted.userdata = &Feed;
  // No changes allowed: the callback sees the file's own format and SDL does
  // the conversion for the real device.
  device = Sdl().OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec, 0);
  if (device == 0) {
    const std::string text = Sdl().GetError();
    // Start over at the next sound, so that a device plugged in meanwhile is found.
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    audioReady = false;
    throw EMCIDeviceError(text);
  }
  Feed.DeviceOpened(deviceSpec);
  Sdl().PauseAudioDevice(device, 0);
}

void TAudioThread::CloseDevice() {
  if (device == 0) return;
  Feed.NoDevice();
  Sdl().CloseAudioDevice(device);
  device = 0;
}
