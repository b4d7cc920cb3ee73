// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every media player keeps, checked on the real one (SDL's dummy
// driver, which plays in real time) and on the fake that the game's other
// tests rely on.
#include "sound/sdl_media_player.h"
#include "tests/sound/fake_media_player.h"
#include "tests/sound/wav_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <type_traits>

namespace {

using namespace std::chrono_literals;

// The typed tests reach either player through the same member names, so this rig and TFakeRig must
// offer Sound, NotWav, Missing, Let, PlayToEnd and player alike. Here sounds are real files and
// time is the machine's own.
struct TSdlRig {
  // Open waits for the audio thread's answer: these are the rules as they
  // stand once the player has answered (sound_feed_test has the answers that
  // come later).
  TSdlRig() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.AnswerWithin = 10s;
  }
  std::string Sound(const std::string& name, int ms) {
    WriteWav(dir.File(name), Tone(ms));
    return dir.File(name);
  }
  std::string NotWav(const std::string& name) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir.File(name)) << "this is no sound at all\n";
    return dir.File(name);
  }
  std::string Missing(const std::string& name) { return dir.File(name); }
  void Let(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  // Generous: the dummy driver runs in real time and the machine may be busy.
  void PlayToEnd() {
    // Running out of time fails nothing here; the caller's next check of mode or position shows
    // it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (player.Mode() == TMPModes::Playing && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
  }

  // Declared before the player, so it is destroyed after it and the files outlast whatever the
  // player holds open.
  TTempDir dir;
  TSdlMediaPlayer player;
};

// Names are only keys into the fake's tables, and time stands still unless Let or PlayToEnd moves
// it, so positions are exact.
struct TFakeRig {
  std::string Sound(const std::string& name, int ms) {
    player.AddFile(name, ms);
    return name;
  }
  std::string NotWav(const std::string& name) {
    player.FailOpen(name, "Unrecognized file type (not WAVE)");
    return name;
  }
  // In neither of the fake's tables, the name makes Open throw.
  std::string Missing(const std::string& name) { return name; }
  void Let(int ms) { player.Advance(ms); }
  // Advances by the whole length from wherever the sound stands: at 150 of 600 ms, 750 is cut to
  // 600.
  void PlayToEnd() { player.PlayToEnd(); }

  TFakeMediaPlayer player;
};

template <typename TRig>
class MediaPlayerContract : public testing::Test {
protected:
  // Opens a sound of that length and returns the player.
  TMediaPlayer& OpenSound(int ms, const std::string& name = "a.wav") {
    // Open reads FileName, so it is set first. A second call with the default name replaces a.wav
    // itself.
    rig.player.FileName = rig.Sound(name, ms);
    rig.player.Open();
    return rig.player;
  }

  TRig rig;
};

struct TRigNames {
  template <typename TRig>
  static std::string GetName(int) {
    return std::is_same_v<TRig, TSdlRig> ? "Sdl" : "Fake";
  }
};
using TRigs = testing::Types<TSdlRig, TFakeRig>;
TYPED_TEST_SUITE(MediaPlayerContract, TRigs, TRigNames);

TYPED_TEST(MediaPlayerContract, NothingOpenRefusesPlayStopAndSeekButAnswersPositionAndMode) {
  TMediaPlayer& player = this->rig.player;
  // Each operation runs in its own try block below, so one that fails to throw doesn't hide the
  // others.
  const std::function<void()> operations[] = {
      [&] { player.Play(); }, [&] { player.Stop(); }, [&] { player.SetPosition(100); }};
  for (const auto& operation : operations) {
    try {
      operation();
      ADD_FAILURE() << "no error with nothing open";
    } catch (const EMCIDeviceError& error) {
      EXPECT_STREQ(error.what(), NotOpenText);
    }
  }
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.Mode(), TMPModes::NotReady);
}

TYPED_TEST(MediaPlayerContract, FailedOpenClosesThePlayingSoundAndLeavesNothingOpen) {
  // The second round also shows that a sound opens normally after a failed Open.
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing file" : "not a WAV");
    TMediaPlayer& player = this->OpenSound(600);
    player.Play();
    player.FileName = missing ? this->rig.Missing("gone.wav") : this->rig.NotWav("text.wav");
    try {
      player.Open();
      ADD_FAILURE() << "opened " << player.FileName;
    } catch (const EMCIDeviceError& error) {
      // Only the presence of a text is checked; its wording is left to each player.
      EXPECT_STRNE(error.what(), "");
    }
    EXPECT_EQ(player.Mode(), TMPModes::NotReady);
    EXPECT_EQ(player.Position(), 0);
    EXPECT_THROW(player.Play(), EMCIDeviceError);
  }
}

TYPED_TEST(MediaPlayerContract, OpenWhilePlayingStandsTheNewSoundStoppedAtItsBeginning) {
  TMediaPlayer& player = this->OpenSound(600, "long.wav");
  player.Play();
  this->rig.Let(100);
  // A different name, so the file being played isn't rewritten under the player.
  player.FileName = this->rig.Sound("short.wav", 200);
  player.Open();
  EXPECT_EQ(player.Mode(), TMPModes::Stopped);
  EXPECT_EQ(player.Position(), 0);
  player.Play();
  this->rig.PlayToEnd();
  // 200, not 600: neither length nor position is carried over from the first sound.
  EXPECT_EQ(player.Position(), 200);
}

TYPED_TEST(MediaPlayerContract, PlaysUntilTheEndAndNoLonger) {
  TMediaPlayer& player = this->OpenSound(300);
  player.Play();
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
  this->rig.PlayToEnd();
  EXPECT_EQ(player.Mode(), TMPModes::Stopped);
  EXPECT_EQ(player.Position(), 300);
}

TYPED_TEST(MediaPlayerContract, TellsTheEndOfEachSoundPlayedToItOnceAndNothingElse) {
  // Atomic, since a player may call OnEnd from a thread of its own. The callback refers to this
  // local while the player lives on in the fixture, so the test finishes with the sound ended.
  std::atomic<int> ends = 0;
  TMediaPlayer& player = this->rig.player;
  player.OnEnd = [&] { ++ends; };
  // Longer than a sound whose end is told late (0.4 s), as every sound the game ships is.
  this->OpenSound(600);
  player.Play();
  this->rig.PlayToEnd();
  EXPECT_EQ(ends, 1) << "by the time the player stands stopped at its end";
  this->rig.Let(100);
  EXPECT_EQ(ends, 1) << "once";

  // Cut short by Stop, SetPosition or Open: no end to tell.
  const std::function<void()> cuts[] = {[&] { player.Stop(); }, [&] { player.SetPosition(50); },
                                        [&] { this->OpenSound(600, "next.wav"); }};
  // The cut by Open comes last and leaves next.wav open at its beginning, which the final Play
  // then plays to its end.
  for (const auto& cut : cuts) {
    player.SetPosition(0);
    player.Play();
    this->rig.Let(50);
    cut();
    this->rig.Let(400);
  }
  EXPECT_EQ(ends, 1);
  player.Play();
  this->rig.PlayToEnd();
  EXPECT_EQ(ends, 2) << "a sound played again ends again";
}

TYPED_TEST(MediaPlayerContract, StopHoldsThePositionAndPlayGoesOnFromIt) {
  TMediaPlayer& player = this->OpenSound(600);
  player.Play();
  this->rig.Let(150);
  player.Stop();
  EXPECT_EQ(player.Mode(), TMPModes::Stopped);
  // Compared with itself later, because in real time the stop falls only near 150 ms.
  const std::int32_t stopped = player.Position();
  EXPECT_GT(stopped, 0);
  this->rig.Let(150);
  EXPECT_EQ(player.Position(), stopped);
  player.Play();
  this->rig.PlayToEnd();
  EXPECT_EQ(player.Position(), 600);
}

TYPED_TEST(MediaPlayerContract, PlayAtTheEndStartsOverOnlyWithAutoRewind) {
  // Reopening puts the second round back at 0. On the fake, Play at 300 of 300 ms either rewinds
  // to 0 and plays, or finds nothing left and stays stopped.
  for (const bool autoRewind : {true, false}) {
    SCOPED_TRACE(autoRewind ? "AutoRewind on" : "AutoRewind off");
    TMediaPlayer& player = this->OpenSound(300);
    player.AutoRewind = autoRewind;
    player.Play();
    this->rig.PlayToEnd();
    player.Play();
    if (autoRewind) {
      EXPECT_EQ(player.Mode(), TMPModes::Playing);
      // Not compared with 0, as the real player may already have moved on.
      EXPECT_LT(player.Position(), 300);
    } else {
      EXPECT_EQ(player.Mode(), TMPModes::Stopped);
      EXPECT_EQ(player.Position(), 300);
    }
  }
}

TYPED_TEST(MediaPlayerContract, SetPositionStopsThereAndClampsToTheEnd) {
  const struct {
    std::int32_t set;
    std::int32_t read;
  } cases[] = {{120, 120}, {1, 1}, {0, 0}, {299, 299}, {300, 300}, {100000, 300}};
  TMediaPlayer& player = this->OpenSound(300);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // Play goes on from the previous case's position. After 299 the sound may end before the seek,
    // and after 300 AutoRewind decides whether it plays at all; the expected result is the same
    // either way.
    player.Play();
    player.SetPosition(c.set);
    EXPECT_EQ(player.Mode(), TMPModes::Stopped);
    EXPECT_EQ(player.Position(), c.read);
  }
}

}  // namespace
