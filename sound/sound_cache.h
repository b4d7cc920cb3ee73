// Sounds decoded once and kept while their files stay as they were (path,
// size and modification time): the music comes back after every duel with no
// disk read and no conversion. What is kept is bounded in bytes; a sound in
// use stays alive with its user even when the cache lets it go.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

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

  // The sound in the file at path. Throws EMCIDeviceError naming the file and
  // the reason when it is no regular file, is larger than limitBytes (on disk
  // or decoded), is no WAV SDL reads, or holds no samples.
  std::shared_ptr<const TDecodedSound> Load(const std::string& path, std::uint64_t limitBytes);

private:
  struct TEntry {
    std::string Path;
    std::int64_t Size;
    std::int64_t ModifiedNs;
    std::shared_ptr<const TDecodedSound> Sound;
  };

  std::shared_ptr<const TDecodedSound> Decode(int descriptor, const std::string& path, std::uint64_t limitBytes);
  void Keep(TEntry entry);

  std::uint64_t capacity;
  std::uint64_t kept = 0;
  std::list<TEntry> entries;  // the most recently used first
};
