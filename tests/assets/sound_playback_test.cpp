// SPDX-License-Identifier: GPL-3.0-or-later
// The game's real player with the game's real files: what it hands the
// device is the file's own stereo at the file's own rate, sample for sample.
// SDL's disk driver plays in real time and writes what it is handed.
#include "sound/sdl_media_player.h"
#include "sound_files.h"
#include "wav_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::vector<std::int16_t> ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  return samples;
}

TEST(SoundPlayback, ThePlayerHandsTheDeviceTheFilesOwnStereoFrames) {
  const std::string recording = (std::filesystem::temp_directory_path() /
                                 ("wojna-heard-" + std::to_string(::getpid()) + ".raw")).string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  constexpr std::int32_t FromMs = 20000;
  for (const std::string& name : {std::string("music.wav"), EffectName(1)}) {
    SCOPED_TRACE(name);
    const TWav wav = ReadWav(SoundPath(name));
    const std::int32_t from = name == "music.wav" ? FromMs : 0;
    {
      TSdlMediaPlayer player;
      player.AnswerWithin = 10s;  // the file decoded and the device open when Open returns
      player.FileName = SoundPath(name);
      player.Open();
      player.SetPosition(from);
      player.Play();
      std::this_thread::sleep_for(250ms);
      EXPECT_GT(player.Position(), from + 100);
    }
    const std::vector<std::int16_t> heard = ReadRaw(recording);
    std::filesystem::remove(recording);
    // The device may have been handed silence before the play began; after
    // the player's 5 ms fade-in every frame is the file's, channels in their
    // places.
    const std::size_t first = std::size_t{static_cast<std::uint32_t>(from)} * 44100 / 1000;
    const auto matchesFrom = [&](std::size_t onset) {
      for (std::size_t f = 441; f < 4410; ++f)
        for (int c = 0; c < 2; ++c)
          if (heard[2 * (onset + f) + c] != static_cast<std::int16_t>(std::lround(wav.samples[c][first + f] * 32768.0f)))
            return false;
      return true;
    };
    bool found = false;
    for (std::size_t onset = 0; !found && 2 * (onset + 4410) <= heard.size(); ++onset) found = matchesFrom(onset);
    EXPECT_TRUE(found) << "0.1 s of the file never reached the device unchanged";
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
