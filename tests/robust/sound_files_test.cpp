// Music that is missing, broken or in another WAV layout, and no sound device
// at all: the music plays, or the game beeps and leaves nothing open, and play
// goes on either way. The beep itself is the sound steps' (tested with the
// fake player); here the real player meets the real files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "wav_variants.h"
#include "window_game.h"

namespace fs = std::filesystem;

namespace {

fs::path Music() { return Beside("sound") / "music.wav"; }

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
  DealHands({7, 20, 21}, {2, 15, 16});
  EXPECT_EQ(form1.MediaPlayer1.Mode(), GetParam().AfterDeal);
  PlaceBoth();
  FightDuel();
  PlaceBoth();
  FightDuel();
  EXPECT_TRUE(ErrorBoxes.isEmpty()) << "sound errors never reach the player as a message";
  if (GetParam().AfterDeal == TMPModes::Playing)
    EXPECT_EQ(form1.MediaPlayer1.Mode(), TMPModes::Playing) << "the music went on after the duels";
}

INSTANTIATE_TEST_SUITE_P(Music, SoundFileTest, ::testing::ValuesIn(SoundCases), [](const auto& info) { return TestName(info.param.Name); });

// Without the fighting sounds the banner click closes the music and beeps;
// the duel runs, and the end of its motion brings the music back.
using FightingSoundTest = TWindowGameTest;

TEST_F(FightingSoundTest, MissingOnesLetTheMusicComeBackAfterTheDuel) {
  for (int n = 1; n <= 9; ++n) fs::remove(Beside("sound") / (std::to_string(n) + ".wav"));
  DealHands({7, 20, 21}, {2, 15, 16});
  PlaceBoth();
  FightDuel();
  EXPECT_EQ(form1.MediaPlayer1.Mode(), TMPModes::Playing);
  EXPECT_TRUE(ErrorBoxes.isEmpty());
}

}  // namespace
