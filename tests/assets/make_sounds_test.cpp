// SPDX-License-Identifier: GPL-3.0-or-later
// The sound generator as the build runs it: the same files every run (so
// builds are reproducible), and a clear failure when called wrongly.
#include "sound_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The arguments reach a shell as written, so callers quote each path themselves. The result is the
// exit code, 0 to 255, or -1 when the shell did not exit normally, so that case can't pass for
// success.
int RunMakeSounds(const std::string& arguments) {
  const std::string command = std::string("'") + MAKE_SOUNDS + "' " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened reads as an empty string, so callers must rule out emptiness before
// two equal results mean anything.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id keeps test programs running side by side out of each other's folder. Removal
// reports into an ignored error code because an exception must not leave a destructor.
struct TScratch {
  fs::path path = fs::temp_directory_path() / ("wojna-sounds-" + std::to_string(::getpid()));
  TScratch() { fs::create_directories(path); }
  ~TScratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

TEST(MakeSounds, RerunReproducesTheBuiltFilesByteForByte) {
  const TScratch scratch;
  const fs::path made = scratch.path / "sound";
  ASSERT_EQ(RunMakeSounds(std::string("'").append(made.string()).append("' '").append(WOJNA_SOUNDFONT).append("'")), 0);
  std::vector<std::string> names{"music.wav"};
  for (int n = 1; n <= EffectCount; ++n) names.push_back(EffectName(n));
  for (const std::string& name : names) {
    const std::string built = Contents(SoundPath(name));
    ASSERT_FALSE(built.empty()) << name;
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(Contents(made / name) == built) << name << " differs from the build's";
  }
}

TEST(MakeSounds, FailsWhenCalledWrongly) {
  const TScratch scratch;
  const std::string dir = std::string("'").append(scratch.path.string()).append("'");
  // In turn: no arguments, no soundfont, a soundfont that does not exist, and a folder where the
  // soundfont belongs.
  for (const std::string& arguments :
       {std::string(), dir, dir + " '" + (scratch.path / "no.sf2").string() + "'", dir + " " + dir}) {
    EXPECT_NE(RunMakeSounds(arguments), 0) << arguments;
  }
}

}  // namespace
