// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound steps against the fake player: which file is open, where,
// and when the player's failures turn into a beep.
#include "sound/sound_steps.h"
#include "tests/sound/fake_media_player.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string Dir = "/game/";
const std::string Music = Dir + "sound/music.wav";

std::string Fight(int number) { return Dir + "sound/" + std::to_string(number) + ".wav"; }

// The number n of an opened ".../sound/n.wav", 0 for any other file.
int FightNumber(const std::string& file) {
  for (int n = 1; n <= 9; ++n)
    if (file == Fight(n)) return n;
  return 0;
}

class SoundSteps : public testing::Test {
protected:
  SoundSteps() {
    player.AddFile(Music, 90000);
    for (int n = 1; n <= 9; ++n) player.AddFile(Fight(n), 800);
  }

  // The player playing that file at that position; the music as the deal
  // starts it, so that the steps know it is the music.
  void PlayingAt(const std::string& file, std::int32_t ms) {
    if (file == Music) {
      steps.MusicStart();
    } else {
      player.FileName = file;
      player.Open();
      player.Play();
    }
    player.Advance(ms);
  }

  TFakeMediaPlayer player;
  int beeps = 0;
  std::uint32_t clock = 43210;
  TSoundSteps steps{player, [] { return Dir; }, [this] { ++beeps; }, [this] { return clock; }};
};

TEST_F(SoundSteps, DealWhileAFightingSoundPlaysStartsTheMusicOverAndKeepsItsPlace) {
  steps.MusicPosition = 31000;
  PlayingAt(Fight(4), 300);
  player.AutoRewind = false;
  steps.MusicStart();
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_TRUE(player.AutoRewind);
  EXPECT_EQ(steps.MusicPosition, 31000);
  EXPECT_EQ(beeps, 0);
}

TEST_F(SoundSteps, DuelInterruptsTheMusicAndTheMusicComesBackWhereItWas) {
  PlayingAt(Music, 4000);
  steps.DuelSound();
  EXPECT_EQ(steps.MusicPosition, 4000);
  EXPECT_NE(FightNumber(player.OpenName()), 0);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);

  const auto opens = player.Opened.size();
  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.Opened.size(), opens) << "reopened while the fighting sound played";

  player.PlayToEnd();
  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(beeps, 0);
}

// Two banner clicks 0.7 s apart: the second comes while the first fighting
// sound still plays, and must not store that sound's place as the music's.
TEST_F(SoundSteps, BannerClickDuringAFightingSoundKeepsTheMusicsPlace) {
  PlayingAt(Music, 2948);
  steps.DuelSound();
  player.Advance(673);
  ASSERT_EQ(player.Mode(), TMPModes::Playing);
  steps.DuelSound();
  EXPECT_EQ(steps.MusicPosition, 2948);
  EXPECT_NE(FightNumber(player.OpenName()), 0);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);

  player.PlayToEnd();
  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 2948);
  EXPECT_EQ(beeps, 0);
}

// The music that plays to its end starts again from its beginning, not from
// the place of the last banner click, which would play that stretch twice.
TEST_F(SoundSteps, MusicThatPlaysToItsEndStartsAgainFromItsBeginning) {
  PlayingAt(Music, 4000);
  steps.DuelSound();
  player.PlayToEnd();
  ASSERT_TRUE(steps.MusicStep());
  player.PlayToEnd();
  ASSERT_EQ(player.Mode(), TMPModes::Stopped);

  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(steps.MusicPosition, 0);

  player.Advance(1500);
  steps.DuelSound();
  EXPECT_EQ(steps.MusicPosition, 1500);
}

TEST_F(SoundSteps, MissingFightingSoundBeepsAndTheNextTickReopensTheMusicAtItsPlace) {
  for (int n = 1; n <= 9; ++n) player.FailOpen(Fight(n), "Couldn't open " + Fight(n));
  PlayingAt(Music, 2500);
  steps.DuelSound();
  EXPECT_EQ(beeps, 1);
  EXPECT_NE(FightNumber(player.Opened.back()), 0);
  EXPECT_EQ(player.Mode(), TMPModes::NotReady);

  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 2500);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(beeps, 1);
}

// A failure the player learns of after Open has returned closes the sound
// then. The next banner click plays its fighting sound with no beep; the
// music's place stays, and the tick after the sound opens the music there.
TEST_F(SoundSteps, AFailureKnownAfterOpenKeepsTheMusicsPlaceAndNoFightingSoundAway) {
  PlayingAt(Music, 4000);
  steps.DuelSound();
  player.PlayToEnd();
  ASSERT_TRUE(steps.MusicStep());
  ASSERT_EQ(player.Position(), 4000);
  player.FailLate();

  steps.DuelSound();
  EXPECT_EQ(beeps, 0);
  EXPECT_NE(FightNumber(player.OpenName()), 0) << "no fighting sound opened";
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(steps.MusicPosition, 4000);

  player.PlayToEnd();
  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);

  player.FailLate();
  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.Position(), 4000) << "the failed music started over";
  EXPECT_EQ(beeps, 0);
}

// Only the broken sound beeps. Music that fails, when opened or once open,
// keeps no fighting sound from its duel; fighting sounds that fail keep the
// music from none, which comes back at its place after every duel.
struct TBrokenSoundCase {
  const char* Name;
  bool MusicBroken;  // else the nine fighting sounds
  bool Late;         // it opens, and fails once open
};

class SoundStepsBrokenSound : public SoundSteps, public testing::WithParamInterface<TBrokenSoundCase> {
protected:
  bool IsBroken(const std::string& file) const { return GetParam().MusicBroken == (file == Music); }
  // The broken sound fails the way of the case, if it is what is open.
  void FailIfBroken() {
    if (GetParam().Late && IsBroken(player.OpenName())) player.FailLate();
  }
};

TEST_P(SoundStepsBrokenSound, BeepsOnlyAtItsOwnOpenAndTheOtherPlaysAtEveryDuel) {
  if (!GetParam().Late) {
    if (GetParam().MusicBroken)
      player.FailOpen(Music, Music + ": too large");
    else
      for (int n = 1; n <= 9; ++n) player.FailOpen(Fight(n), Fight(n) + ": too large");
  }
  steps.MusicStart();
  FailIfBroken();
  for (int duel = 1; duel <= 3; ++duel) {
    SCOPED_TRACE("duel " + std::to_string(duel));
    player.Advance(1000);
    const std::int32_t place = player.OpenName() == Music ? player.Position() : steps.MusicPosition;
    const int beepsBefore = beeps;
    steps.DuelSound();
    FailIfBroken();
    if (GetParam().MusicBroken) {
      EXPECT_NE(FightNumber(player.OpenName()), 0) << "no fighting sound at the duel";
      EXPECT_EQ(player.Mode(), TMPModes::Playing);
      EXPECT_EQ(beeps, beepsBefore) << "the duel beeped for the music";
    } else {
      EXPECT_EQ(beeps, beepsBefore + (GetParam().Late ? 0 : 1));
    }
    player.PlayToEnd();
    steps.MusicStep();
    FailIfBroken();
    if (!GetParam().MusicBroken) {
      EXPECT_EQ(player.OpenName(), Music) << "no music after the duel";
      EXPECT_EQ(player.Mode(), TMPModes::Playing);
      EXPECT_EQ(player.Position(), place);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundStepsBrokenSound,
                         testing::Values(TBrokenSoundCase{"MusicRefused", true, false},
                                         TBrokenSoundCase{"MusicFailingOnceOpen", true, true},
                                         TBrokenSoundCase{"FightingSoundsRefused", false, false},
                                         TBrokenSoundCase{"FightingSoundsFailingOnceOpen", false, true}),
                         [](const auto& test) { return test.param.Name; });

// With no file at all each sound beeps for itself: the deal for the music,
// the banner for its fighting sound.
TEST(SoundStepsWithoutFiles, EveryStartBeepsTheTickFailsQuietlyAndADuelBeepsForItsSound) {
  TFakeMediaPlayer player;
  int beeps = 0;
  TSoundSteps steps(player, [] { return Dir; }, [&] { ++beeps; }, [] { return 7u; });
  steps.MusicStart();
  steps.MusicStart();
  EXPECT_EQ(beeps, 2);
  EXPECT_FALSE(steps.MusicStep());
  EXPECT_EQ(beeps, 2);

  steps.DuelSound();
  EXPECT_EQ(beeps, 3);
  EXPECT_NE(FightNumber(player.Opened.back()), 0) << "the duel tried no fighting sound";
  EXPECT_EQ(steps.MusicPosition, 0);
}

TEST_F(SoundSteps, TheDrawnSoundIsOneToNineAllNineOccurAndTheClockDecides) {
  PlayingAt(Music, 1000);
  std::set<int> drawn;
  for (std::uint32_t ms = 0; ms < 86400000; ms += 86400000 / 500) {
    clock = ms;
    steps.DuelSound();
    const int number = FightNumber(player.OpenName());
    ASSERT_NE(number, 0) << player.OpenName() << " at " << ms;
    drawn.insert(number);

    steps.DuelSound();
    EXPECT_EQ(FightNumber(player.OpenName()), number) << "same clock, other sound at " << ms;
  }
  EXPECT_EQ(drawn.size(), 9u);
  EXPECT_EQ(beeps, 0);
}

TEST_F(SoundSteps, CloseStopsTheMusicAndBeepsOnlyWithNothingOpen) {
  steps.StopAtClose();
  EXPECT_EQ(beeps, 1);

  PlayingAt(Music, 1000);
  steps.StopAtClose();
  EXPECT_EQ(player.Mode(), TMPModes::Stopped);
  EXPECT_EQ(player.Position(), 1000);
  EXPECT_EQ(beeps, 1);
}

}  // namespace

// The switches and the pause, against the fake player.
namespace {

TEST_F(SoundSteps, MusicOffStopsItWhereItIsOpensNothingAndOnAgainGoesOnFromThere) {
  PlayingAt(Music, 4000);
  const auto opens = player.Opened.size();
  steps.SetMusic(false);
  EXPECT_EQ(player.Mode(), TMPModes::Stopped);
  EXPECT_TRUE(steps.MusicStep()) << "music off is no failure of the step";
  player.Advance(5000);
  EXPECT_EQ(player.Mode(), TMPModes::Stopped) << "a tick brought the music back";
  EXPECT_EQ(player.Position(), 4000);

  steps.SetMusic(true);
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(player.Opened.size(), opens);
  EXPECT_EQ(beeps, 0);
}

// Switched off, the music stays away through a duel; on again, it comes back
// where it stopped, not where a later banner click found the fighting sound.
TEST_F(SoundSteps, MusicOffThroughADuelComesBackWhereItStopped) {
  PlayingAt(Music, 4000);
  steps.SetMusic(false);
  steps.DuelSound();
  EXPECT_NE(FightNumber(player.OpenName()), 0) << "the fighting sound plays with the music off";
  player.PlayToEnd();
  const auto opens = player.Opened.size();
  EXPECT_TRUE(steps.MusicStep());
  steps.DuelSound();
  player.PlayToEnd();
  EXPECT_TRUE(steps.MusicStep());
  EXPECT_EQ(player.Opened.size(), opens + 1) << "only the second fighting sound was opened";

  steps.SetMusic(true);
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
}

// With the music off from the start nothing is open when the banner is first
// clicked: the fighting sound plays all the same, and nothing beeps.
TEST_F(SoundSteps, WithTheMusicOffFromTheStartTheBannerStillPlaysAFightingSound) {
  steps.SetMusic(false);
  steps.MusicStart();
  steps.DuelSound();
  EXPECT_NE(FightNumber(player.OpenName()), 0);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(beeps, 0);
}

// Effects off, or a pace faster than the normal one (true): the banner plays
// no fighting sound, and the music plays on untouched.
class SoundStepsQuietBanner : public SoundSteps, public testing::WithParamInterface<bool> {};

TEST_P(SoundStepsQuietBanner, LeavesTheMusicPlaying) {
  PlayingAt(Music, 4000);
  if (GetParam())
    steps.FastPace = true;
  else
    steps.SetEffects(false);
  steps.DuelSound();
  EXPECT_EQ(player.Opened.size(), 1u);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(steps.MusicPosition, 0);
  EXPECT_EQ(beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundStepsQuietBanner, testing::Values(false, true),
                         [](const auto& test) { return test.param ? "FastPace" : "EffectsOff"; });

TEST_F(SoundSteps, EffectsOffInTheMiddleOfAFightingSoundBringsTheMusicBackAtOnce) {
  PlayingAt(Music, 4000);
  steps.DuelSound();
  player.Advance(300);
  steps.SetEffects(false);
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
}

TEST_F(SoundSteps, WithBothOffNothingIsEverOpenedAndTheCloseDoesNotBeep) {
  // Off and on again before any deal: the music waits for the deal.
  steps.SetMusic(false);
  steps.SetMusic(true);
  EXPECT_TRUE(player.Opened.empty());

  steps.SetMusic(false);
  steps.SetEffects(false);
  steps.MusicStart();
  steps.DuelSound();
  EXPECT_TRUE(steps.MusicStep());
  steps.StopAtClose();
  EXPECT_TRUE(player.Opened.empty());
  EXPECT_EQ(beeps, 0);
}

// The pause holds whatever plays and lets it go on from the same sample;
// nothing starts the music meanwhile.
TEST_F(SoundSteps, APauseStopsTheSoundWhereItIsAndGoesOnFromTheSameSample) {
  for (const std::string& file : {Music, Fight(3)}) {
    PlayingAt(file, 300);
    steps.SetPaused(true);
    EXPECT_EQ(player.Mode(), TMPModes::Stopped) << file;
    const auto opens = player.Opened.size();
    EXPECT_TRUE(steps.MusicStep()) << file;
    player.Advance(1000);
    EXPECT_EQ(player.Opened.size(), opens) << file << ": the music step opened something while paused";
    steps.SetPaused(false);
    EXPECT_EQ(player.OpenName(), file);
    EXPECT_EQ(player.Position(), 300) << file;
    EXPECT_EQ(player.Mode(), TMPModes::Playing) << file;
  }
}

// Switches moved while paused act when the pause ends: the music switched
// off stays stopped; a fighting sound switched off gives way to the music.
TEST_F(SoundSteps, SwitchesMovedDuringAPauseActWhenItEnds) {
  PlayingAt(Music, 4000);
  steps.SetPaused(true);
  steps.SetMusic(false);
  steps.SetPaused(false);
  EXPECT_EQ(player.Mode(), TMPModes::Stopped);
  steps.SetMusic(true);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  EXPECT_EQ(player.Position(), 4000);

  steps.DuelSound();
  player.Advance(200);
  steps.SetPaused(true);
  steps.SetEffects(false);
  EXPECT_NE(player.Mode(), TMPModes::Playing) << "the music came back during the pause";
  steps.SetPaused(false);
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
}

// A deal during the pause starts the music from its beginning; the sound the
// pause held is over and does not come back when the pause ends.
TEST_F(SoundSteps, ADealDuringThePauseStartsTheMusicAndThePauseHoldsNothingMore) {
  PlayingAt(Fight(2), 300);
  steps.SetPaused(true);
  steps.MusicStart();
  steps.SetPaused(false);
  EXPECT_EQ(player.OpenName(), Music);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
}

}  // namespace
