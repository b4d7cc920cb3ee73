// make_sounds <soundDir>: writes the game's music.wav and fighting sounds
// 1.wav ... 9.wav. The same every run: all noise comes from fixed seeds.
#include "effects.h"
#include "score.h"
#include "wav_writer.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds <soundDir>\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    WriteWav((dir / "music.wav").string(), ComposeMusic());
    for (int n = 1; n <= EffectCount; ++n) WriteWav((dir / (std::to_string(n) + ".wav")).string(), ComposeEffect(n));
  } catch (const std::exception& error) {
    std::cerr << "make_sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
