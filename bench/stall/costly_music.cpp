// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a music file of the kinds that cost the game most:
//   bench_costly_music adpcm|one-frame|no-frames PATH
// adpcm: 62 MB of IMA ADPCM, within the music's 64 MB limit on disk and four
// times beyond it once decoded.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tests/robust/wav_variants.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s adpcm|one-frame|no-frames PATH\n", argv[0]);
    return 2;
  }
  std::string bytes;
  if (std::strcmp(argv[1], "adpcm") == 0)
    bytes = ImaAdpcmWavBytes(62u * 1024 * 1024 / 256);
  else if (std::strcmp(argv[1], "one-frame") == 0)
    bytes = WavBytes(TWavSamples::Signed16, 2, 44100, 1);
  else if (std::strcmp(argv[1], "no-frames") == 0)
    bytes = WavBytes(TWavSamples::Signed16, 2, 44100, 0);
  else
    return 2;
  std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << bytes;
  return 0;
}
