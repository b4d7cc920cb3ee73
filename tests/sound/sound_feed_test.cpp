// SPDX-License-Identifier: GPL-3.0-or-later
// The feed between the game, the audio thread and SDL's device thread, driven
// by hand: answers that come after Open has returned, a device that is not
// there or takes another format, and the end of a very short sound.
#include "sound/sound_feed.h"
#include "tests/sound/wav_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SoundFeed : public testing::Test {
protected:
  // A decoded sound of that many frames of TestRate mono.
  std::shared_ptr<const TDecodedSound> Sound(int frames) {
    const std::string file = dir.File(std::to_string(frames) + ".wav");
    WriteWav(file, std::vector<std::int16_t>(static_cast<std::size_t>(frames), 1000));
    return cache.Load(file, std::uint64_t{1} << 20);
  }
  static SDL_AudioSpec Device(int freq = TestRate) {
    SDL_AudioSpec spec{};
    spec.freq = freq;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    return spec;
  }
  // One callback of the device: 20 ms of frames handed over.
  void Callback() {
    std::vector<Uint8> buffer(TestRate / 50 * 2);
    TSoundFeed::Feed(&feed, buffer.data(), static_cast<int>(buffer.size()));
  }

  TTempDir dir;
  TSoundCache cache{std::uint64_t{1} << 24};
  TSoundFeed feed;
};

// While the audio thread decodes, the game goes on with the sound: where it
// sets it and whether it plays stand, and hold once the sound is there.
TEST_F(SoundFeed, WhatTheGameDidWhileTheSoundWasDecodedHoldsOnceItIs) {
  const struct {
    std::int32_t setMs;
    bool play;
    bool autoRewind;
    std::int32_t positionMs;  // once decoded
    TMPModes mode;
  } cases[] = {
      {0, true, true, 0, TMPModes::Playing},
      {250, true, true, 250, TMPModes::Playing},
      {250, false, true, 250, TMPModes::Stopped},
      {999999, true, true, 0, TMPModes::Playing},  // set at the end: AutoRewind starts it over
      {999999, true, false, 500, TMPModes::Stopped},
  };
  const auto halfSecond = Sound(TestRate / 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.setMs << (c.play ? " played" : " stopped") << " AutoRewind " << c.autoRewind);
    const std::uint64_t opening = feed.Open(nullptr);
    EXPECT_EQ(feed.Mode(), TMPModes::Stopped);
    ASSERT_TRUE(feed.SetPositionMs(c.setMs));
    EXPECT_EQ(feed.PositionMs(), c.setMs);
    if (c.play) {
      ASSERT_TRUE(feed.Play(c.autoRewind));
    }
    EXPECT_EQ(feed.Mode(), c.play ? TMPModes::Playing : TMPModes::Stopped);
    feed.Decoded(opening, halfSecond);
    EXPECT_EQ(feed.PositionMs(), c.positionMs);
    EXPECT_EQ(feed.Mode(), c.mode);
  }
}

// A failure that comes late closes the sound it belongs to, and only that:
// a later Open has moved on. An answer for an earlier opening changes nothing.
TEST_F(SoundFeed, ALateAnswerReachesOnlyItsOwnOpening) {
  const std::uint64_t first = feed.Open(nullptr);
  const std::uint64_t second = feed.Open(nullptr);
  feed.Failed(first);
  feed.Decoded(first, Sound(100));
  EXPECT_EQ(feed.Mode(), TMPModes::Stopped);
  ASSERT_TRUE(feed.SetPositionMs(3000));
  EXPECT_EQ(feed.PositionMs(), 3000) << "the earlier opening's sound was taken";

  ASSERT_TRUE(feed.Play(true));
  feed.Failed(second);
  EXPECT_EQ(feed.Mode(), TMPModes::NotReady);
  EXPECT_EQ(feed.PositionMs(), 0);
  EXPECT_FALSE(feed.Play(true));
  EXPECT_FALSE(feed.Stop());
  EXPECT_FALSE(feed.SetPositionMs(10));
}

// The position counts what the device took: with no device, or one of
// another format still to be replaced, a playing sound stands where it is.
TEST_F(SoundFeed, APlayingSoundMovesOnlyWhileADeviceOfItsFormatTakesIt) {
  const struct {
    const char* device;
    bool open;
    int freq;
    bool moves;
  } cases[] = {
      {"no device", false, TestRate, false},
      {"a device of another rate", true, 48000, false},
      {"a device of its format", true, TestRate, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    if (c.open)
      feed.DeviceOpened(Device(c.freq));
    else
      feed.NoDevice();
    feed.Decoded(feed.Open(nullptr), Sound(TestRate));
    ASSERT_TRUE(feed.Play(true));
    for (int i = 0; i < 5; ++i) Callback();
    EXPECT_EQ(feed.PositionMs(), c.moves ? 100 : 0);
    EXPECT_EQ(feed.Mode(), TMPModes::Playing);
  }
}

// A music of one frame, played again at each end, must not wake the game at
// the device's pace: its end is told 400 ms of device time after its Play. A
// longer sound's end is told as it comes; a Play, Stop or SetPosition in
// between means the game has already looked, and that end is not told.
TEST_F(SoundFeed, TheEndOfAVeryShortSoundIsToldNoSoonerThan400msAfterItsPlay) {
  const struct {
    const char* what;
    int frames;
    std::function<void(TSoundFeed&)> between;  // after the first callback
    int toldAtCallback;                          // 0: never
  } cases[] = {
      {"one frame", 1, nullptr, 20},
      {"600 ms", TestRate * 6 / 10, nullptr, 30},
      {"one frame, stopped", 1, [](TSoundFeed& f) { f.Stop(); }, 0},
      {"one frame, moved", 1, [](TSoundFeed& f) { f.SetPositionMs(0); }, 0},
      // Only the second play's end is told, 400 ms after that Play.
      {"one frame, played again", 1, [](TSoundFeed& f) { f.Play(true); }, 21},
  };
  feed.DeviceOpened(Device());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int told = 0;
    int callbacks = 0;
    feed.SetOnEnd([&] { told = told ? told : callbacks; });
    feed.Decoded(feed.Open(nullptr), Sound(c.frames));
    ASSERT_TRUE(feed.Play(true));
    while (++callbacks <= 40) {
      Callback();
      if (callbacks == 1 && c.between) c.between(feed);
    }
    EXPECT_EQ(told, c.toldAtCallback);
  }
}

}  // namespace
