// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds as the player hears them: one format for all, fighting sounds
// of even loudness a little above the music, tails that die away by
// themselves, and music whose end runs into its start.
#include "sound_files.h"
#include "sound_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::string> AllNames() {
  std::vector<std::string> names{"music.wav"};
  for (int n = 1; n <= EffectCount; ++n) names.push_back(EffectName(n));
  return names;
}

// The loudest window of that length, stepping by 10 ms.
double LoudestWindowDb(const TWav& wav, double seconds) {
  const std::size_t count = FramesOf(wav, seconds);
  const std::size_t step = FramesOf(wav, 0.01);
  double loudest = -200;
  for (std::size_t first = 0; first + count <= wav.Frames(); first += step)
    loudest = std::max(loudest, RmsDb(wav, first, count));
  return loudest;
}

TEST(SoundFiles, AllAre16BitPcmStereoAtOneRateSoThePlayerKeepsItsDevice) {
  for (const std::string& name : AllNames()) {
    const TWav wav = ReadWav(SoundPath(name));
    EXPECT_EQ(wav.formatTag, 1) << name;
    EXPECT_EQ(wav.bitsPerSample, 16) << name;
    EXPECT_EQ(wav.channels, 2) << name;
    EXPECT_EQ(wav.rate, 44100) << name;
  }
}

TEST(FightingSounds, LengthPeakAndQuietEdges) {
  for (int n = 1; n <= EffectCount; ++n) {
    SCOPED_TRACE(EffectName(n));
    const TWav wav = ReadWav(SoundPath(EffectName(n)));
    EXPECT_GE(wav.Seconds(), 0.3);
    EXPECT_LE(wav.Seconds(), 1.5);
    EXPECT_LE(PeakDb(wav), -1.0);
    // No click as the sound starts or stops.
    for (const auto& channel : wav.samples) {
      EXPECT_LE(std::abs(channel.front()), 0.001f);
      EXPECT_LE(std::abs(channel.back()), 0.001f);
    }
    // A ring cut off by a short fade is still loud in the last moments; one
    // left to decay is 40 dB down from the sound's loudest moment.
    const std::size_t last = FramesOf(wav, 0.05);
    EXPECT_LE(RmsDb(wav, wav.Frames() - last, last), LoudestWindowDb(wav, 0.05) - 40);
  }
}

TEST(FightingSounds, EvenLoudnessFourToSixDbAboveTheMusic) {
  const double music = Loudness(ReadWav(SoundPath("music.wav")));
  double quietest = 1e9;
  double loudest = -1e9;
  for (int n = 1; n <= EffectCount; ++n) {
    const double lufs = Loudness(ReadWav(SoundPath(EffectName(n))));
    EXPECT_GE(lufs - music, 4.0) << EffectName(n) << " at " << lufs << " LUFS, music at " << music;
    EXPECT_LE(lufs - music, 6.0) << EffectName(n) << " at " << lufs << " LUFS, music at " << music;
    quietest = std::min(quietest, lufs);
    loudest = std::max(loudest, lufs);
  }
  EXPECT_LE(loudest - quietest, 2.0);
}

TEST(Music, OneToTwoMinutesUnderFullScaleWithDynamics) {
  const TWav wav = ReadWav(SoundPath("music.wav"));
  EXPECT_GE(wav.Seconds(), 60.0);
  EXPECT_LE(wav.Seconds(), 120.0);
  EXPECT_LE(PeakDb(wav), -1.0);
  // A march that swells and falls back, not one flat level.
  EXPECT_GE(LoudnessRange(wav), 4.0);
}

// The game restarts the music when it ends: its end and its start must sound
// as one passage.
TEST(Music, EndRunsIntoTheStartWithoutAGap) {
  const TWav wav = ReadWav(SoundPath("music.wav"));
  const std::size_t tenth = FramesOf(wav, 0.1);
  const double end = RmsDb(wav, wav.Frames() - tenth, tenth);
  const double start = RmsDb(wav, 0, tenth);
  EXPECT_GE(end, -40.0);
  EXPECT_GE(start, -40.0);
  EXPECT_LE(std::abs(end - start), 6.0);

  // Round the loop, no 50 ms stretch is silent.
  TWav looped = wav;
  for (int c = 0; c < wav.channels; ++c)
    looped.samples[c].insert(looped.samples[c].end(), wav.samples[c].begin(), wav.samples[c].begin() + 2 * tenth);
  const std::size_t window = FramesOf(wav, 0.05);
  const std::size_t step = FramesOf(wav, 0.01);
  for (std::size_t first = 0; first + window <= looped.Frames(); first += step)
    ASSERT_GT(RmsDb(looped, first, window), -50.0) << "silent at " << static_cast<double>(first) / wav.rate << " s";

  // The step from the last sample to the first is no larger than the
  // steps inside the music around it: no click at the seam.
  float largestStep = 0;
  for (const auto& channel : wav.samples)
    for (std::size_t f = 1; f < tenth; ++f)
      largestStep = std::max({largestStep, std::abs(channel[f] - channel[f - 1]),
                              std::abs(channel[channel.size() - f] - channel[channel.size() - f - 1])});
  for (const auto& channel : wav.samples) EXPECT_LE(std::abs(channel.front() - channel.back()), largestStep);
}

}  // namespace
