// The game's real player with the game's real files: what it hands the
// device is the file's own stereo at the file's own rate, sample for sample.
// SDL's disk driver plays in real time and writes what it is handed.
#include "sound/sdl_media_player.h"
#include "sound_files.h"
#include "wav_reader.h"

#include <gtest/gtest.h>

#include <chrono>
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
    {
      TSdlMediaPlayer player;
      player.FileName = SoundPath(name);
      player.Open();
      const std::int32_t from = name == "music.wav" ? FromMs : 0;
      player.SetPosition(from);
      player.Play();
      std::this_thread::sleep_for(250ms);
      EXPECT_GT(player.Position(), from + 100);
    }
    const std::vector<std::int16_t> heard = ReadRaw(recording);
    std::filesystem::remove(recording);
    ASSERT_GE(heard.size(), 2u * 4410) << "less than 0.1 s of the sound reached the device";
    // After the player's 5 ms fade-in every frame is the file's, channels
    // in their places.
    const std::size_t first = (name == "music.wav" ? FromMs * 44100 / 1000 : 0);
    std::size_t differing = 0;
    for (std::size_t f = 441; f < 4410; ++f)
      for (int c = 0; c < 2; ++c)
        if (heard[2 * f + c] != static_cast<std::int16_t>(std::lround(wav.samples[c][first + f] * 32768.0f))) ++differing;
    EXPECT_EQ(differing, 0u);
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
