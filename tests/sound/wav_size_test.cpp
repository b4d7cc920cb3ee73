// SPDX-License-Identifier: GPL-3.0-or-later
// The size a WAV grows to once decoded, read from its header, against what
// SDL's decoding really gives: never less (a file beyond the limit would be
// decoded), and no more than its last block (a file within it refused).
#include "sound/sound_cache.h"
#include "sound/wav_size.h"
#include "tests/robust/wav_variants.h"
#include "tests/sound/wav_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(WavSize, TheHeaderTellsWhatDecodingGives) {
  const std::string adpcm = ImaAdpcmWavBytes(40);
  const struct {
    const char* what;
    std::string bytes;
    std::uint64_t slack;  // how much more than decoded the header may tell
  } cases[] = {
      {"16-bit stereo PCM", WavBytes(TWavSamples::Signed16, 2, 44100, 4410), 0},
      {"8-bit mono PCM", WavBytes(TWavSamples::Unsigned8, 1, 11025, 1000), 0},
      {"float stereo", WavBytes(TWavSamples::Float32, 2, 48000, 480), 0},
      {"IMA ADPCM, four times its samples' size", adpcm, 0},
      // The data chunk claims 40 blocks; the file ends in the middle of the 21st.
      {"IMA ADPCM cut short", adpcm.substr(0, adpcm.size() - 19 * 256 - 100), 1010},
  };
  TTempDir dir;
  TSoundCache cache(std::uint64_t{1} << 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = dir.File(std::string(c.what) + ".wav");
    std::ofstream(file, std::ios::binary) << c.bytes;
    const int descriptor = open(file.c_str(), O_RDONLY);
    const std::optional<std::uint64_t> told = DecodedBytesAtMost(descriptor, static_cast<std::int64_t>(c.bytes.size()));
    close(descriptor);
    const Uint32 decoded = cache.Load(file, std::uint64_t{1} << 30)->Length;
    ASSERT_TRUE(told.has_value());
    EXPECT_GE(*told, decoded);
    EXPECT_LE(*told, decoded + c.slack);
  }
}

TEST(WavSize, AFileThatIsNoWavTellsNothing) {
  TTempDir dir;
  for (const std::string& bytes : {std::string("to nie jest dźwięk"), std::string("RIFF\4\0\0\0AVI ", 12), std::string()}) {
    const std::string file = dir.File("junk.wav");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const int descriptor = open(file.c_str(), O_RDONLY);
    EXPECT_FALSE(DecodedBytesAtMost(descriptor, static_cast<std::int64_t>(bytes.size())).has_value()) << bytes;
    close(descriptor);
  }
}

}  // namespace
