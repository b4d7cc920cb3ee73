// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_cache.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "base/regular_file.h"
#include "model/file_fault_text.h"
#include "model/texts.h"
#include "sound/media_player.h"
#include "sound/sdl_library.h"
#include "sound/wav_size.h"

namespace {

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
  throw EMCIDeviceError(path + ": " + std::string(reason));
}

// Why a file cannot be decoded, when that lies in what it holds: the same
// bytes would be refused again. Thrown only from Decode.
class TRefusal : public EMCIDeviceError {
public:
  TRefusal(const std::string& path, std::string_view reason, std::uint64_t decodedBytes = 0)
      : EMCIDeviceError(path + ": " + std::string(reason)), DecodedBytes(decodedBytes) {}
  std::uint64_t DecodedBytes;  // of a sound too large once decoded
};

}  // namespace

TDecodedSound::~TDecodedSound() {
  if (Samples) Sdl().FreeWAV(Samples);
}

std::shared_ptr<const TDecodedSound> TSoundCache::Find(const std::string& path, std::uint64_t limitBytes) {
  const TFileLook file(path);
  if (file.Fault != TFileFault::None) Fail(path, FileFaultText(file.Fault));
  if (static_cast<std::uint64_t>(file.Size) > limitBytes) Fail(path, SoundTooLargeText);
  const std::lock_guard lock(guard);
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->Path != path) continue;
    if (entry->Size != file.Size || entry->ModifiedNs != file.ModifiedNs) {
      Forget(entry);  // the file changed: decoded anew
      return nullptr;
    }
    entries.splice(entries.begin(), entries, entry);
    if (entry->Sound) {
      if (entry->Sound->Length > limitBytes) Fail(path, SoundTooLargeText);
      return entry->Sound;
    }
    // Too large for a smaller limit may fit a larger one.
    if (entry->DecodedBytes != 0 && entry->DecodedBytes <= limitBytes) return nullptr;
    throw EMCIDeviceError(entry->Refusal);
  }
  return nullptr;
}

std::shared_ptr<const TDecodedSound> TSoundCache::Load(const std::string& path, std::uint64_t limitBytes) {
  TRegularFile file(path);
  if (file.Fault != TFileFault::None) Fail(path, FileFaultText(file.Fault));
  if (static_cast<std::uint64_t>(file.Size) > limitBytes) Fail(path, SoundTooLargeText);
  TEntry entry{path, file.Size, file.ModifiedNs, nullptr, {}};
  try {
    // A packed WAV grows as it is decoded: one that would outgrow the limit
    // is refused before it costs the memory.
    if (const auto most = DecodedBytesAtMost(file.Descriptor(), file.Size); most && *most > limitBytes)
      throw TRefusal(path, SoundTooLargeText, *most);
    entry.Sound = Decode(file.Release(), path, limitBytes);
  } catch (const TRefusal& refusal) {
    entry.Refusal = refusal.what();
    entry.DecodedBytes = refusal.DecodedBytes;
    const std::lock_guard lock(guard);
    Keep(std::move(entry));
    throw EMCIDeviceError(refusal.what());
  }
  const std::lock_guard lock(guard);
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
    throw TRefusal(path, Sdl().GetError());
  if (sound->Length > limitBytes) throw TRefusal(path, SoundTooLargeText, sound->Length);
  const Uint32 frameSize = FrameBytes(sound->Spec);
  sound->Frames = frameSize == 0 ? 0 : sound->Length / frameSize;
  if (sound->Frames == 0) throw TRefusal(path, SoundEmptyText);
  return sound;
}

void TSoundCache::Keep(TEntry entry) {
  for (auto old = entries.begin(); old != entries.end(); ++old) {
    if (old->Path == entry.Path) {
      Forget(old);
      break;
    }
  }
  // The newest always stays: it is about to play.
  if (entry.Sound) kept += entry.Sound->Length;
  entries.push_front(std::move(entry));
  for (auto last = std::prev(entries.end()); kept > capacity && last != entries.begin();) {
    const auto older = std::prev(last);
    if (last->Sound) Forget(last);
    last = older;
  }
}

void TSoundCache::Forget(std::list<TEntry>::iterator entry) {
  if (entry->Sound) kept -= entry->Sound->Length;
  entries.erase(entry);
}
