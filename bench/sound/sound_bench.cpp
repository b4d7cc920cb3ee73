// SPDX-License-Identifier: GPL-3.0-or-later
// sound_bench [appDir]: how exactly a stopped sound resumes, how quickly a
// duel's fighting sound starts and how quickly the music comes back after it,
// on the real player without a sound card.
// appDir holds sound/ as the game's build makes it (the build tree by default).
#include "sound/sdl_media_player.h"
#include "sound/sound_steps.h"
#include "tests/sound/resume_probe.h"
#include "tests/sound/wav_files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PrintFigures(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::printf("%s: min %.2f  median %.2f  max %.2f  (%zu trials)\n", what, values.front(),
              values[values.size() / 2], values.back(), values.size());
}

// Stop, store, reopen, seek, play: where does what the device is handed
// start again? The disk driver records it.
void ResumeError() {
  std::vector<double> errors;
  for (int trial = 0; trial < 8; ++trial) {
    TTempDir dir;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir.File("heard.raw").c_str(), 1);
    std::int32_t stored = 0;
    {
      TSdlMediaPlayer player;
      player.FileName = dir.File("ramp.wav");
      WriteWav(player.FileName, Ramp());
      player.Open();
      player.Play();
      std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * trial));
      player.Stop();
      stored = player.Position();
      std::this_thread::sleep_for(120ms);
      player.Open();
      player.SetPosition(stored);
      player.Play();
      std::this_thread::sleep_for(150ms);
    }
    const std::optional<int> resumed = ResumedFrame(ReadRecording(dir.File("heard.raw")));
    if (!resumed) {
      std::printf("trial %d: no resume found in the recording\n", trial);
      continue;
    }
    const double error = *resumed * 1000.0 / TestRate - stored;
    std::printf("resume trial %d: stored %d ms, heard from %.2f ms, error %+.2f ms\n", trial, stored,
                *resumed * 1000.0 / TestRate, error);
    errors.push_back(std::abs(error));
  }
  if (!errors.empty()) PrintFigures("resume error |heard - stored| ms", errors);
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long value = 0;
    if (key == "VmRSS:" && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return -1;
}

// From the click on the duel banner (DuelSound) to the first sample of the
// fighting sound handed to the device, with the music playing before it.
void DuelStart(const std::string& appDir) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TSdlMediaPlayer player;
  int beeps = 0;
  TSoundSteps steps(player, [&] { return appDir; }, [&] { ++beeps; },
                    [] { return static_cast<std::uint32_t>(TClock::now().time_since_epoch().count()); });
  steps.MusicStart();
  if (beeps != 0) {
    std::printf("no music under %ssound/: build the sounds target first\n", appDir.c_str());
    return;
  }
  std::this_thread::sleep_for(300ms);
  std::printf("resident memory with the music playing: %.1f MB\n", ResidentKb() / 1024.0);
  std::vector<double> calls;
  std::vector<double> starts;
  std::vector<double> resumes;
  for (int trial = 0; trial < 12; ++trial) {
    const auto clicked = TClock::now();
    steps.DuelSound();
    calls.push_back(Ms(TClock::now() - clicked));
    while (player.Position() == 0 && TClock::now() - clicked < 2s) std::this_thread::sleep_for(50us);
    starts.push_back(Ms(TClock::now() - clicked));
    // The fighting sound is left to end, so that the step reopens the music.
    while (player.Mode() == TMPModes::Playing && TClock::now() - clicked < 3s) std::this_thread::sleep_for(1ms);
    const auto resumed = TClock::now();
    steps.MusicStep();
    resumes.push_back(Ms(TClock::now() - resumed));
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + 17 * trial));
  }
  PrintFigures("DuelSound() call ms", calls);
  PrintFigures("DuelSound() to first fighting sample handed to the device ms", starts);
  PrintFigures("MusicStep() call ms, reopening the music after the fighting sound", resumes);
  if (beeps != 0) std::printf("beeps: %d\n", beeps);
}

// Takes the file out of the page cache, as after a reboot or a long while.
void DropFromPageCache(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

// From the end of a fighting sound to the first music sample handed to the
// device again: the music step runs at once, as the first tick after the end
// would. Cold: the music file out of the page cache first.
void MusicResume(const std::string& appDir) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TSdlMediaPlayer player;
  int beeps = 0;
  TSoundSteps steps(player, [&] { return appDir; }, [&] { ++beeps; }, [] { return std::uint32_t{7}; });
  steps.MusicStart();
  if (beeps != 0) return;
  std::this_thread::sleep_for(200ms);
  for (const bool cold : {true, false}) {
    std::vector<double> calls;
    std::vector<double> resumes;
    for (int trial = 0; trial < 8; ++trial) {
      steps.DuelSound();
      if (cold) DropFromPageCache(appDir + "sound/music.wav");
      const auto started = TClock::now();
      while (player.Mode() == TMPModes::Playing && TClock::now() - started < 5s) std::this_thread::sleep_for(50us);
      const auto ended = TClock::now();
      steps.MusicStep();
      calls.push_back(Ms(TClock::now() - ended));
      while (player.Position() <= steps.MusicPosition && TClock::now() - ended < 5s)
        std::this_thread::sleep_for(50us);
      resumes.push_back(Ms(TClock::now() - ended));
      std::this_thread::sleep_for(100ms);
    }
    const char* which = cold ? "cold (music out of the page cache)" : "warm";
    PrintFigures((std::string("MusicStep() call after a fighting sound, ") + which + ", ms").c_str(), calls);
    PrintFigures((std::string("fighting sound end to first music sample, ") + which + ", ms").c_str(), resumes);
  }
  std::printf("resident memory with the music open: %.1f MB\n", ResidentKb() / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  ResumeError();
  const std::string appDir = argc > 1 ? std::string(argv[1]) + "/" : WOJNA_RUNTIME_DIR "/";
  DuelStart(appDir);
  MusicResume(appDir);
  return 0;
}
