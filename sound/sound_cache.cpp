#include "sound/sound_cache.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "base/regular_file.h"
#include "model/file_fault_text.h"
#include "model/texts.h"
#include "sound/media_player.h"
#include "sound/sdl_library.h"

namespace {

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
  throw EMCIDeviceError(path + ": " + std::string(reason));
}

}  // namespace

TDecodedSound::~TDecodedSound() {
  if (Samples) Sdl().FreeWAV(Samples);
}

std::shared_ptr<const TDecodedSound> TSoundCache::Load(const std::string& path, std::uint64_t limitBytes) {
  TRegularFile file(path);
  if (file.Fault != TFileFault::None) Fail(path, FileFaultText(file.Fault));
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->Path != path) continue;
    if (entry->Size == file.Size && entry->ModifiedNs == file.ModifiedNs) {
      entries.splice(entries.begin(), entries, entry);
      return entry->Sound;
    }
    kept -= entry->Sound->Length;
    entries.erase(entry);  // the file changed: decoded anew below
    break;
  }
  if (static_cast<std::uint64_t>(file.Size) > limitBytes) Fail(path, SoundTooLargeText);
  TEntry entry{path, file.Size, file.ModifiedNs, Decode(file.Release(), path, limitBytes)};
  Keep(entry);
  return entry.Sound;
}

std::shared_ptr<const TDecodedSound> TSoundCache::Decode(int descriptor, const std::string& path,
                                                         std::uint64_t limitBytes) {
  std::FILE* stream = fdopen(descriptor, "rb");
  if (!stream) {
    close(descriptor);
    Fail(path, FileUnreadableText);
  }
  auto sound = std::make_shared<TDecodedSound>();
  // SDL closes the stream, whether the file reads or not.
  if (Sdl().LoadWAV_RW(Sdl().RWFromFP(stream, SDL_TRUE), 1, &sound->Spec, &sound->Samples, &sound->Length) ==
      nullptr)
    Fail(path, Sdl().GetError());
  if (sound->Length > limitBytes) Fail(path, SoundTooLargeText);  // a packed WAV grows as it is decoded
  const Uint32 frameSize = SDL_AUDIO_BITSIZE(sound->Spec.format) / 8 * sound->Spec.channels;
  sound->Frames = frameSize == 0 ? 0 : sound->Length / frameSize;
  if (sound->Frames == 0) Fail(path, SoundEmptyText);
  return sound;
}

void TSoundCache::Keep(TEntry entry) {
  // The newest always stays: it is about to play.
  kept += entry.Sound->Length;
  entries.push_front(std::move(entry));
  while (kept > capacity && entries.size() > 1) {
    kept -= entries.back().Sound->Length;
    entries.pop_back();
  }
}
