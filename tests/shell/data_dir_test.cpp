// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>

#include "base/data_dir.h"

namespace fs = std::filesystem;

namespace {

// An installed tree under a folder with a space and Polish letters:
// lib/games/wojna for the program, share/games/wojna for its files.
struct TInstalled {
  TInstalled() {
    // mkdtemp fills in the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/wojna data.XXXXXX";
    root = fs::path(mkdtemp(name)) / "Gry żółwia";
    fs::create_directories(Program());
    // Both folders exist in every case, even when nothing is laid in them: "nothing anywhere"
    // expects the program's folder although the shared one is there, empty.
    fs::create_directories(Shared());
  }
  // The parent is the folder mkdtemp made; removing root alone would leave it behind in /tmp.
  ~TInstalled() { fs::remove_all(root.parent_path()); }
  fs::path Program() const { return root / "lib/games/wojna"; }
  fs::path Shared() const { return root / "share/games/wojna"; }
  fs::path root;
};

// The results are compared as strings, so the closing slash counts.
std::string WithSlash(const fs::path& folder) { return folder.string() + "/"; }

}  // namespace

TEST(DataDir, BesideTheProgramFirstThenTheSharedFolder) {
  enum class TWhere { Beside, Shared, Program };
  struct TCase {
    const char* Name;
    std::vector<const char*> Beside;  // what lies beside the program ("karty/" a folder, "karty" a file)
    std::vector<const char*> Shared;
    TWhere Expected;
  };
  const TCase cases[] = {
      {"a build tree", {"karty/", "sound/"}, {}, TWhere::Beside},
      {"only the sounds beside", {"sound/"}, {"karty/", "sound/"}, TWhere::Beside},
      {"only the faces beside", {"karty/"}, {"karty/", "sound/"}, TWhere::Beside},
      {"installed", {}, {"karty/", "sound/"}, TWhere::Shared},
      {"installed, the faces gone", {}, {"sound/"}, TWhere::Shared},
      {"a file named karty beside", {"karty"}, {"karty/"}, TWhere::Shared},
      {"nothing anywhere", {}, {}, TWhere::Program},
      {"files named karty and sound shared", {}, {"karty", "sound"}, TWhere::Program},
  };
  for (const TCase& c : cases) {
    // A new tree for each case, so that no folder laid for one case is found by the next.
    const TInstalled tree;
    const auto lay = [](const fs::path& folder, const std::vector<const char*>& names) {
      for (const std::string name : names) {
        if (name.back() == '/') fs::create_directory(folder / name);
        else std::ofstream(folder / name) << "x";
      }
    };
    lay(tree.Program(), c.Beside);
    lay(tree.Shared(), c.Shared);
    // Beside and Program both come to the program's own folder: the first because something was
    // found there, the second as the fallback when neither place has a fitting folder.
    const std::string expected = c.Expected == TWhere::Shared ? WithSlash(tree.Shared()) : WithSlash(tree.Program());
    EXPECT_EQ(DataDirOf(WithSlash(tree.Program())), expected) << c.Name;
  }
}
