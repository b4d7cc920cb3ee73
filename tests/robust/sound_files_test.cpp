// SPDX-License-Identifier: GPL-3.0-or-later
// Music that is missing, broken or in another WAV layout, and no sound device
// at all: the music plays, or the game beeps and leaves nothing open, and play
// goes on either way. The beep itself is the sound steps' (tested with the
// fake player); here the real player meets the real files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "tests/sound/open_counter.h"
#include "wait_for.h"
#include "wav_variants.h"
#include "window_game.h"

namespace fs = std::filesystem;

namespace {

fs::path Music() { return Beside("sound") / "music.wav"; }
fs::path FightingSound(int number) { return Beside("sound") / (std::to_string(number) + ".wav"); }

void MakeFifo(const fs::path& path) {
  fs::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
}

// A WAV header for a GB of samples, holes on disk: a valid file far too big for a game sound.
void WriteVastWav(const fs::path& path) {
  const std::string header = WavBytes(TWavSamples::Signed16, 2, 44100, 0);
  std::string vast = header;
  const std::uint32_t data = 1u << 30;
  for (int i = 0; i < 4; ++i) vast[header.size() - 4 + i] = static_cast<char>(data >> (8 * i));
  WriteFile(path, vast);
  fs::resize_file(path, vast.size() + data);
}

long ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key)
    if (key == "VmRSS:" && status >> kb) break;
  return kb / 1024;
}

struct TSoundCase {
  const char* Name;
  std::function<void()> Break;
  TMPModes AfterDeal;  // Playing: the music plays; NotReady: it beeped, nothing is open
  const char* AudioDriver = "dummy";
  const char* DiskFile = nullptr;
  friend void PrintTo(const TSoundCase& c, std::ostream* out) { *out << c.Name; }
};

const TSoundCase SoundCases[] = {
    {"no sound folder", [] { fs::remove_all(Beside("sound")); }, TMPModes::NotReady},
    {"music missing", [] { fs::remove(Music()); }, TMPModes::NotReady},
    {"music empty", [] { WriteFile(Music(), ""); }, TMPModes::NotReady},
    {"music truncated",
     [] {
       const std::string whole = ReadFile(Music());
       WriteFile(Music(), whole.substr(0, whole.size() / 3));
     },
     TMPModes::Playing},
    {"music not a WAV", [] { WriteFile(Music(), "RIFF? Nie, to tekst.\n"); }, TMPModes::NotReady},
    {"8-bit mono", [] { WriteFile(Music(), WavBytes(TWavSamples::Unsigned8, 1, 11025)); },
     TMPModes::Playing},
    {"stereo 48 kHz", [] { WriteFile(Music(), WavBytes(TWavSamples::Signed16, 2, 48000)); },
     TMPModes::Playing},
    {"float samples", [] { WriteFile(Music(), WavBytes(TWavSamples::Float32, 2, 44100)); },
     TMPModes::Playing},
    {"music a FIFO", [] { MakeFifo(Music()); }, TMPModes::NotReady},
    {"music a folder",
     [] {
       fs::remove(Music());
       fs::create_directory(Music());
     },
     TMPModes::NotReady},
    {"music a 1 GB WAV", [] { WriteVastWav(Music()); }, TMPModes::NotReady},
    {"music with no samples", [] { WriteFile(Music(), WavBytes(TWavSamples::Signed16, 2, 44100, 0)); },
     TMPModes::NotReady},
    // The disk driver writes the sound to a file; one that cannot be made is a device that will not open.
    {"no sound device", [] {}, TMPModes::NotReady, "disk", "/nonexistent/wojna/sound.raw"},
};

class SoundFileTest : public TWindowGameTest, public ::testing::WithParamInterface<TSoundCase> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", GetParam().AudioDriver, 1);
    if (GetParam().DiskFile) setenv("SDL_DISKAUDIOFILE", GetParam().DiskFile, 1);
    TWindowGameTest::SetUp();
  }
  void TearDown() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    TWindowGameTest::TearDown();
  }
};

TEST_P(SoundFileTest, PlaysOrBeepsAndPlayGoesOn) {
  GetParam().Break();
  const long residentBefore = ResidentMb();
  const auto clicked = std::chrono::steady_clock::now();
  DealHands({7, 20, 21}, {2, 15, 16});
  // A generous bound: what it catches is a deal that waits on the file for good.
  EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(1)) << "the deal waited on the music";
  EXPECT_LT(ResidentMb() - residentBefore, 64) << "the music was read into memory";
  // A file's or a device's failure may be known only after the click: the
  // audio thread decodes and opens, and the window does not wait for it.
  EXPECT_TRUE(WaitFor([this] { return form1.MediaPlayer1.Mode() == GetParam().AfterDeal; }))
      << "the player never came to the state expected after the deal";
  if (GetParam().AfterDeal == TMPModes::NotReady) {
    EXPECT_TRUE(WaitFor([this] { return !form1.Timer1->isActive(); })) << "the resting table kept retrying the music";
  }
  PlaceBoth();
  FightDuel();
  PlaceBoth();
  FightDuel();
  EXPECT_TRUE(ErrorBoxes.isEmpty()) << "sound errors never reach the player as a message";
  if (GetParam().AfterDeal == TMPModes::Playing) {
    EXPECT_EQ(form1.MediaPlayer1.Mode(), TMPModes::Playing) << "the music went on after the duels";
  }
}

INSTANTIATE_TEST_SUITE_P(Music, SoundFileTest, ::testing::ValuesIn(SoundCases), [](const auto& test) { return TestName(test.param.Name); });

// 9 MB: within the music's limit, beyond a fighting sound's.
void WriteTooLargeFightingSound(const fs::path& file) {
  static const std::string large = WavBytes(TWavSamples::Float32, 2, 96000, 96000 * 12);
  WriteFile(file, large);
}

// Fighting sounds that cannot play: the banner click closes the music and
// beeps at once; the duel runs, and the end of its motion brings the music back.
struct TFightingCase {
  const char* Name;
  std::function<void(const fs::path&)> Break;
  friend void PrintTo(const TFightingCase& c, std::ostream* out) { *out << c.Name; }
};

const TFightingCase FightingCases[] = {
    {"missing", [](const fs::path& file) { fs::remove(file); }},
    {"FIFOs", [](const fs::path& file) { MakeFifo(file); }},
    {"no samples", [](const fs::path& file) { WriteFile(file, WavBytes(TWavSamples::Signed16, 2, 44100, 0)); }},
    {"too large", WriteTooLargeFightingSound},
};

class FightingSoundTest : public TWindowGameTest, public ::testing::WithParamInterface<TFightingCase> {};

TEST_P(FightingSoundTest, LetTheMusicComeBackAfterTheDuel) {
  for (int n = 1; n <= 9; ++n) GetParam().Break(FightingSound(n));
  DealHands({7, 20, 21}, {2, 15, 16});
  PlaceBoth();
  FightDuel();
  EXPECT_EQ(form1.MediaPlayer1.Mode(), TMPModes::Playing);
  EXPECT_TRUE(ErrorBoxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Broken, FightingSoundTest, ::testing::ValuesIn(FightingCases),
                         [](const auto& test) { return TestName(test.param.Name); });

// Only the broken sound goes silent, heard through SDL's disk driver, which
// writes what the device plays to a file in real time: with the music broken
// every duel still writes its fighting sound, and with the fighting sounds
// broken every duel still writes the music once its cards have flown.
struct TOneBrokenCase {
  const char* Name;
  bool MusicBroken;  // else the nine fighting sounds
  std::function<void(const fs::path&)> Break;
  friend void PrintTo(const TOneBrokenCase& c, std::ostream* out) { *out << c.Name; }
};

const TOneBrokenCase OneBrokenCases[] = {
    {"music missing", true, [](const fs::path& file) { fs::remove(file); }},
    {"music too large", true, WriteVastWav},
    {"music not a WAV", true, [](const fs::path& file) { WriteFile(file, "RIFF? Nie, to tekst.\n"); }},
    {"fighting sounds missing", false, [](const fs::path& file) { fs::remove(file); }},
    {"fighting sounds too large", false, WriteTooLargeFightingSound},
};

// What the device has been handed since a moment, read from the recording as
// it grows: the bytes that are not silence, which the device gets as zeros.
class TSoundSince {
 public:
  explicit TSoundSince(const fs::path& recording) : path(recording) {
    std::error_code missing;
    offset = fs::file_size(path, missing);
    if (missing) offset = 0;
  }
  std::uintmax_t Bytes() {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      const std::streamsize read = in.gcount();
      sound += static_cast<std::uintmax_t>(read - std::count(chunk, chunk + read, '\0'));
      offset += static_cast<std::uintmax_t>(read);
    }
    return sound;
  }

 private:
  fs::path path;
  std::uintmax_t offset = 0;
  std::uintmax_t sound = 0;
};

class OneBrokenSoundTest : public TWindowGameTest, public ::testing::WithParamInterface<TOneBrokenCase> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Recording.c_str(), 1);
    TWindowGameTest::SetUp();
  }
  void TearDown() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    TWindowGameTest::TearDown();
    fs::remove(Recording);
  }
  const fs::path Recording = fs::temp_directory_path() / ("wojna-heard-" + std::to_string(getpid()) + ".raw");
};

TEST_P(OneBrokenSoundTest, TheOtherSoundIsWrittenAtEveryDuel) {
  if (GetParam().MusicBroken) {
    GetParam().Break(Music());
  } else {
    for (int n = 1; n <= 9; ++n) GetParam().Break(FightingSound(n));
  }
  DealHands({7, 20, 21}, {2, 15, 16});
  // 0.2 s of the game's 16-bit stereo at 44.1 kHz, within the shortest
  // fighting sound, half a second long.
  constexpr std::uintmax_t Least = 44100 * 4 / 5;
  for (int duel = 1; duel <= 3; ++duel) {
    PlaceBoth();
    // The fighting sound starts at the click; the music comes back as the
    // cards' flight ends, and a while later on a busy machine.
    TSoundSince click(Recording);
    FightDuel();
    TSoundSince flown(Recording);
    TSoundSince& heard = GetParam().MusicBroken ? click : flown;
    EXPECT_TRUE(WaitFor([&] { return heard.Bytes() >= Least; }))
        << "duel " << duel << ": " << heard.Bytes() << " bytes of sound, " << Least << " expected";
  }
  EXPECT_TRUE(ErrorBoxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Heard, OneBrokenSoundTest, ::testing::ValuesIn(OneBrokenCases),
                         [](const auto& test) { return TestName(test.param.Name); });

// Music that costs the most to read or to play: each is opened once for the
// whole game, decoded or refused once and found by its name after that; a
// music a frame long plays over and over at rest, but wakes the game no
// more often than the resting table's ticks would; the others let it sleep.
struct TCostlyMusicCase {
  const char* Name;
  std::function<std::string()> Bytes;
  TMPModes AfterDeal;  // once the player has answered; Playing: it loops
  friend void PrintTo(const TCostlyMusicCase& c, std::ostream* out) { *out << c.Name; }
};

const TCostlyMusicCase CostlyMusicCases[] = {
    // 17 MB on disk, within the music's limit; 67 MB decoded, beyond it.
    {"IMA ADPCM too large once decoded", [] { return ImaAdpcmWavBytes(66500); }, TMPModes::NotReady},
    {"one frame", [] { return WavBytes(TWavSamples::Signed16, 2, 44100, 1); }, TMPModes::Playing},
    {"no frames", [] { return WavBytes(TWavSamples::Signed16, 2, 44100, 0); }, TMPModes::NotReady},
};

class CostlyMusicTest : public TWindowGameTest, public ::testing::WithParamInterface<TCostlyMusicCase> {};

TEST_P(CostlyMusicTest, IsOpenedOnceAndLetsTheGameRest) {
  WriteFile(Music(), GetParam().Bytes());
  TOpenCounter counter(Music().string());
  int ends = 0;
  QObject::connect(&form1, &TForm1::SoundEnded, &form1, [&ends] { ++ends; });
  const auto clicked = std::chrono::steady_clock::now();
  DealHands({7, 20, 21}, {2, 15, 16});
  // A generous bound: what it catches is a deal that waits on the file for good.
  EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(1)) << "the deal waited on the music";
  if (GetParam().AfterDeal == TMPModes::Playing) {
    EXPECT_TRUE(WaitFor([&ends] { return ends > 0; })) << "the music never played to its end";
  } else {
    EXPECT_TRUE(WaitFor([this] { return form1.MediaPlayer1.Mode() == TMPModes::NotReady; }))
        << "the refused music stands open";
  }
  for (int duel = 0; duel < 2; ++duel) {
    PlaceBoth();
    FightDuel();
  }
  ASSERT_TRUE(WaitFor([this] { return form1.MediaPlayer1.FileName == Music().string(); }));

  const int endsBefore = ends;
  QElapsedTimer resting;
  resting.start();
  QTest::qWait(1000);
  const int endsAtRest = ends - endsBefore;
  if (GetParam().AfterDeal == TMPModes::Playing) {
    EXPECT_GT(endsAtRest, 0) << "the music stopped looping";
    EXPECT_LE(endsAtRest, resting.elapsed() / 48 + 1) << "the music woke the game faster than a resting tick";
  } else {
    EXPECT_EQ(endsAtRest, 0);
    EXPECT_FALSE(form1.Timer1->isActive()) << "the resting table kept retrying the music";
  }
  EXPECT_EQ(counter.Opens(), 1) << "the music was read more than once";
  EXPECT_TRUE(ErrorBoxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Music, CostlyMusicTest, ::testing::ValuesIn(CostlyMusicCases),
                         [](const auto& test) { return TestName(test.param.Name); });

}  // namespace
