// SPDX-License-Identifier: GPL-3.0-or-later
// What only the real player can show: what reaches the device, and how it
// copes with no device. SDL's disk driver plays in real time like the dummy
// one but writes what it is handed to a file. Each player here waits for the
// audio thread's answer at Open, so that what Open did is known when it returns.
#include "sound/sdl_media_player.h"
#include "tests/sound/resume_probe.h"
#include "tests/sound/wav_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

void UseDiskDriver(const std::string& outputFile) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", outputFile.c_str(), 1);
}

// The largest step between neighbouring samples, leaving out the very first
// start, which keeps the sound's own attack.
int LargestStepAfterTheFirstStart(const std::vector<std::int16_t>& recorded) {
  std::size_t i = 0;
  while (i < recorded.size() && recorded[i] == 0) ++i;
  int largest = 0;
  for (++i; i < recorded.size(); ++i) largest = std::max(largest, std::abs(recorded[i] - recorded[i - 1]));
  return largest;
}

TEST(SdlMediaPlayer, ResumedPlayIsHeardFromTheStoredPositionWithoutClicks) {
  TTempDir dir;
  const std::string recording = dir.File("heard.raw");
  UseDiskDriver(recording);
  std::int32_t stored = 0;
  {
    TSdlMediaPlayer player;
    player.AnswerWithin = 10s;
    player.FileName = dir.File("ramp.wav");
    WriteWav(player.FileName, Ramp());
    player.Open();
    player.Play();
    std::this_thread::sleep_for(300ms);
    player.Stop();
    stored = player.Position();
    ASSERT_GT(stored, 0);
    ASSERT_LT(stored, 1200) << "the ramp ran out before the stop";
    std::this_thread::sleep_for(150ms);  // a pause the recording shows as silence
    player.Open();
    player.SetPosition(stored);
    player.Play();
    std::this_thread::sleep_for(200ms);
  }  // closing the device ends the recording
  const std::vector<std::int16_t> heard = ReadRecording(recording);
  const std::optional<int> resumed = ResumedFrame(heard);
  ASSERT_TRUE(resumed.has_value()) << "no resumed play in the recording";
  EXPECT_NEAR(*resumed * 1000.0 / TestRate, stored, 50.0);
  // The ramp stands at several thousand there: cut off or resumed without a
  // fade it would jump by that much.
  EXPECT_LT(LargestStepAfterTheFirstStart(heard), 500);
}

// A sound is decoded once and kept while its file keeps its size and time:
// the same bytes rewritten as junk still open as the kept sound, since
// nothing is read; a new time, or a new size, and the file is read again.
TEST(SdlMediaPlayer, KeepsADecodedSoundWhileItsFileIsUnchanged) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TTempDir dir;
  TSdlMediaPlayer player;
  player.AnswerWithin = 10s;
  player.FileName = dir.File("tone.wav");
  const auto openedLengthMs = [&player] {
    player.Open();
    player.SetPosition(1'000'000);
    return player.Position();
  };
  WriteWav(player.FileName, Tone(400));
  EXPECT_NEAR(openedLengthMs(), 400, 2);

  struct stat written {};
  ASSERT_EQ(stat(player.FileName.c_str(), &written), 0);
  const std::string junk(static_cast<std::size_t>(written.st_size), 'x');
  std::ofstream(player.FileName, std::ios::binary | std::ios::trunc) << junk;
  const timespec times[2] = {written.st_atim, written.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, player.FileName.c_str(), times, 0), 0);
  EXPECT_NEAR(openedLengthMs(), 400, 2) << "the unchanged file was read again";

  const timespec later[2] = {written.st_atim, {written.st_mtim.tv_sec + 1, written.st_mtim.tv_nsec}};
  ASSERT_EQ(utimensat(AT_FDCWD, player.FileName.c_str(), later, 0), 0);
  EXPECT_THROW(player.Open(), EMCIDeviceError) << "a file with a new time was not read again";

  WriteWav(player.FileName, Tone(800));
  EXPECT_NEAR(openedLengthMs(), 800, 2);
}

TEST(SdlMediaPlayer, NoDeviceFailsOpenAndADeviceFoundLaterIsUsedAtTheNextOpen) {
  TTempDir dir;
  TSdlMediaPlayer player;
  player.AnswerWithin = 10s;
  player.FileName = dir.File("tone.wav");
  WriteWav(player.FileName, Tone(200));

  UseDiskDriver(dir.File("no such directory/out.raw"));
  try {
    player.Open();
    ADD_FAILURE() << "opened without a device";
  } catch (const EMCIDeviceError& error) {
    EXPECT_STRNE(error.what(), "");
  }
  EXPECT_EQ(player.Mode(), TMPModes::NotReady);
  EXPECT_THROW(player.Play(), EMCIDeviceError);

  UseDiskDriver(dir.File("out.raw"));
  player.Open();
  player.Play();
  EXPECT_EQ(player.Mode(), TMPModes::Playing);
}

// The desktop ends a game at log-out with SIGTERM, and a terminal with
// SIGINT; opening the sound must not take them over.
TEST(SdlMediaPlayer, OpeningTheSoundLeavesTheEndingSignalsToTheirDefault) {
  TTempDir dir;
  UseDiskDriver(dir.File("out.raw"));
  TSdlMediaPlayer player;
  player.AnswerWithin = 10s;
  player.FileName = dir.File("tone.wav");
  WriteWav(player.FileName, Tone(200));
  player.Open();
  for (const int signal : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal << " is caught";
  }
}

}  // namespace
