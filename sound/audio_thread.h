// SPDX-License-Identifier: GPL-3.0-or-later
// The thread that owns SDL's audio: connecting to the sound server, opening,
// checking and closing the device, and decoding new sounds. Any of these may
// wait on a sound server that hangs (for 30 s, or for good); here that costs
// the sound only. The game's thread asks and waits for the answer a short
// while at most; an answer that comes later is given to the feed itself.
#pragma once

#include "sound/sound_cache.h"
#include "sound/sound_feed.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// One opening of the feed to make ready: its sound decoded and a device open
// in its format.
struct TSoundRequest {
  std::uint64_t Opening = 0;  // the feed's number of the opening
  std::string Path;
  std::uint64_t LimitBytes = 0;
  std::shared_ptr<const TDecodedSound> Sound;  // known already, or null: decode it
};

class TAudioThread : public std::enable_shared_from_this<TAudioThread> {
public:
  TSoundFeed Feed;
  // The music and the nine fighting sounds fit in this with room to spare.
  TSoundCache Cache{std::uint64_t{96} << 20};

  // Hands the request over (replacing one not yet taken up) and waits up to
  // `wait` for its answer; throws EMCIDeviceError when the answer is a
  // failure. Returns at once while the thread has already spent longer than
  // `wait` on an earlier request. An answer that comes later reaches the feed
  // alone: a failure then closes the sound there.
  void Ask(TSoundRequest request, std::chrono::milliseconds wait);

  // Ends the thread: the device is closed and SDL's audio shut down. Waits up
  // to `wait` for that, then leaves the thread to finish alone (it keeps the
  // feed alive), so that a hanging sound server never holds the program.
  static void Finish(std::shared_ptr<TAudioThread> audio, std::chrono::milliseconds wait);

private:
  static void Run(std::shared_ptr<TAudioThread> self);
  // The failure's text, if the request failed.
  std::optional<std::string> Serve(const TSoundRequest& request);
  void EnsureDevice(const SDL_AudioSpec& spec);
  void CloseDevice();

  std::mutex guard;
  std::condition_variable wake;      // a request or the end for the thread
  std::condition_variable answered;  // an answer or the thread's end for the game
  std::thread thread;
  TSoundRequest asked;
  std::uint64_t answeredOpening = 0;
  std::optional<std::string> failure;  // of the answered opening
  std::optional<std::chrono::steady_clock::time_point> busySince;
  bool quit = false;
  bool finished = false;

  // Touched by the thread only.
  bool audioReady = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec deviceSpec{};
};
