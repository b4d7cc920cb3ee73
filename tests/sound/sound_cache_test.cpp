// SPDX-License-Identifier: GPL-3.0-or-later
// What the cache reads and what it remembers: a file refused for what it holds
// is not read again while unchanged, a file that could not be opened is
// tried again, and a look by name opens nothing.
#include "sound/media_player.h"
#include "sound/sound_cache.h"
#include "tests/robust/wav_variants.h"
#include "tests/sound/open_counter.h"
#include "tests/sound/wav_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace {

// What an attempt gave: the error's text, or "decoded".
std::string Outcome(const std::function<std::shared_ptr<const TDecodedSound>()>& attempt) {
  try {
    return attempt() ? "decoded" : "to decode";
  } catch (const EMCIDeviceError& error) {
    return error.what();
  }
}

void MakeOlder(const std::string& path) {
  struct stat now {};
  stat(path.c_str(), &now);
  const timespec times[2] = {now.st_atim, {now.st_mtim.tv_sec - 1, now.st_mtim.tv_nsec}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(SoundCache, ARefusedFileIsNotReadAgainUntilItChanges) {
  constexpr std::uint64_t Limit = 32 << 10;
  const struct {
    const char* name;
    std::string bytes;
    std::uint64_t fitsIn;  // a larger limit the decoded sound fits in; 0: none
  } cases[] = {
      {"not a WAV", "to nie jest dźwięk\n", 0},
      {"no samples", WavBytes(TWavSamples::Signed16, 1, 22050, 0), 0},
      // 16 kB on disk, 64 kB decoded.
      {"too large once decoded", ImaAdpcmWavBytes(64), 128 << 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTempDir dir;
    TSoundCache cache(1 << 20);
    const std::string file = dir.File("music.wav");
    std::ofstream(file, std::ios::binary) << c.bytes;
    TOpenCounter counter(file);
    const std::string refused = Outcome([&] { return cache.Load(file, Limit); });
    EXPECT_NE(refused, "decoded");
    for (int duel = 0; duel < 3; ++duel) EXPECT_EQ(Outcome([&] { return cache.Find(file, Limit); }), refused);
    EXPECT_EQ(counter.Opens(), 1) << "read again";
    if (c.fitsIn) {
      EXPECT_EQ(Outcome([&] { return cache.Find(file, c.fitsIn); }), "to decode");
    }

    MakeOlder(file);
    EXPECT_EQ(Outcome([&] { return cache.Find(file, Limit); }), "to decode") << "the changed file stays refused";
    EXPECT_EQ(counter.Opens(), 1) << "a look by name opened the file";
  }
}

TEST(SoundCache, ADecodedSoundIsFoundByNameWithoutOpeningTheFile) {
  TTempDir dir;
  TSoundCache cache(1 << 20);
  const std::string file = dir.File("1.wav");
  WriteWav(file, Tone(100));
  TOpenCounter counter(file);
  EXPECT_EQ(Outcome([&] { return cache.Find(file, 1 << 20); }), "to decode");
  const auto decoded = cache.Load(file, 1 << 20);
  for (int duel = 0; duel < 3; ++duel) EXPECT_EQ(cache.Find(file, 1 << 20), decoded);
  EXPECT_EQ(counter.Opens(), 1);
}

// Root reads any file: as nobody, a music without read permission fails to
// load, is not taken for a refused sound, and loads once it may be read.
TEST(SoundCache, AFileThatCouldNotBeReadIsTriedAgain) {
  const auto asNobody = []() -> int {
    TTempDir dir;
    TSoundCache cache(1 << 20);
    const std::string file = dir.File("music.wav");
    WriteWav(file, Tone(100));
    chmod(file.c_str(), 0);
    if (Outcome([&] { return cache.Load(file, 1 << 20); }) == "decoded") return 3;
    if (Outcome([&] { return cache.Find(file, 1 << 20); }) != "to decode") return 4;
    chmod(file.c_str(), 0644);  // the time of the change moves, the contents' does not
    return Outcome([&] { return cache.Load(file, 1 << 20); }) == "decoded" ? 0 : 5;
  };
  if (geteuid() != 0) {
    EXPECT_EQ(asNobody(), 0);
    return;
  }
  const pid_t child = fork();
  if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? asNobody() : 2);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: read without permission, 4: remembered as refused, 5: not read once allowed";
}

}  // namespace
