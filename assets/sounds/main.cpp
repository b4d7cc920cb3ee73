// SPDX-License-Identifier: GPL-3.0-or-later
// make_sounds <soundDir> <soundFont>: writes the game's music.wav, played by
// the instruments of the General MIDI SoundFont, and the fighting sounds
// 1.wav ... 9.wav, all at one loudness that puts the fighting sounds a little
// above the music. The same every run: no noise without a fixed seed, no
// timing in the synthesiser.
#include "effects.h"
#include "loudness.h"
#include "score.h"
#include "wav_writer.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// A fighting sound plays alone, so it may be loud; the music under the game
// sits 5 dB lower, where it accompanies without tiring.
constexpr double EffectLoudness = -16.0;  // LUFS
constexpr double MusicLoudness = EffectLoudness - 5.0;
// Under -1 dBFS with room for the rounding to 16 bits.
constexpr double PeakLimit = -1.1;

void Write(const std::filesystem::path& path, TStereo sound, double lufs) {
  const std::string name = path.filename().string();
  SetLoudness(sound, lufs, PeakLimit, name.c_str());
  WriteWav(path.string(), sound);
  std::printf("%-9s %6.1f LUFS, peak %5.1f dBFS, %5.2f s\n", name.c_str(), Loudness(sound), PeakDb(sound),
              static_cast<double>(sound.left.size()) / SampleRate);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sounds <soundDir> <soundFont>\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    Write(dir / "music.wav", ComposeMusic(argv[2]), MusicLoudness);
    for (int n = 1; n <= EffectCount; ++n) {
      const TBuffer effect = ComposeEffect(n);
      Write(dir / (std::to_string(n) + ".wav"), {effect, effect}, EffectLoudness);
    }
  } catch (const std::exception& error) {
    std::cerr << "make_sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
