// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds decoded once and kept while their files stay as they were (path,
// size and modification time): the music comes back after every duel with no
// disk read and no conversion. A file refused for what it holds (no WAV, no
// samples, too large once decoded) is remembered the same way, so that it is
// not read and decoded again at every duel. What is kept is bounded in bytes;
// a sound in use stays alive with its user even when the cache lets it go.
// Safe to use from several threads: decoding runs outside the lock.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

// The bytes of one frame: a sample for each channel.
inline Uint32 FrameBytes(const SDL_AudioSpec& spec) { return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels; }

struct TDecodedSound {
  SDL_AudioSpec Spec{};
  Uint8* Samples = nullptr;  // SDL's buffer, freed with the sound
  Uint32 Length = 0;         // bytes
  Uint32 Frames = 0;
  ~TDecodedSound();
};

class TSoundCache {
public:
  explicit TSoundCache(std::uint64_t capacityBytes) : capacity(capacityBytes) {}

  // What is known of the file at path by its name alone, opening nothing:
  // its sound, when decoded before and unchanged since; nullptr when it has to
  // be decoded. Throws EMCIDeviceError naming the file and the reason when it
  // is no regular file, is larger than limitBytes on disk, or was refused
  // before and is unchanged.
  std::shared_ptr<const TDecodedSound> Find(const std::string& path, std::uint64_t limitBytes);

  // Reads and decodes the file at path, and keeps the sound or remembers why
  // it was refused. Throws EMCIDeviceError naming the file and the reason when
  // it is no regular file, cannot be read, is larger than limitBytes (on disk
  // or decoded), is no WAV SDL reads, or holds no samples.
  std::shared_ptr<const TDecodedSound> Load(const std::string& path, std::uint64_t limitBytes);

private:
  struct TEntry {
    std::string Path;
    std::int64_t Size;
    std::int64_t ModifiedNs;
    std::shared_ptr<const TDecodedSound> Sound;  // null when refused
    std::string Refusal;
    std::uint64_t DecodedBytes = 0;  // of a sound refused as too large
  };

  std::shared_ptr<const TDecodedSound> Decode(int descriptor, const std::string& path, std::uint64_t limitBytes);
  // Called with the lock held.
  void Keep(TEntry entry);
  void Forget(std::list<TEntry>::iterator entry);

  std::mutex guard;
  std::uint64_t capacity;
  std::uint64_t kept = 0;
  std::list<TEntry> entries;  // the most recently used first
};
