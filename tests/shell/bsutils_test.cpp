// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/bsutils.h"

// Pins down the path helpers: a separator is added just where a non-empty text lacks one, and a
// program's directory keeps its final slash. The last case checks the running program's own
// directory against the disk.
TEST(Bsutils, AddBackslash) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"/", "/"}, {"/usr", "/usr/"}, {"/usr/", "/usr/"}, {"gra", "gra/"}};
  for (auto [text, expected] : cases) EXPECT_EQ(AddBackslash(text), expected) << text;
}

// A doubled separator is kept as it is: "/a//wojna" gives "/a//".
TEST(Bsutils, AppDirOfKeepsOneSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/wojna/wojna", "/opt/wojna/"},
      {"/wojna", "/"},
      {"/home/ala/Gry Planszowe/wojna żółw/wojna", "/home/ala/Gry Planszowe/wojna żółw/"},
      {"/a//wojna", "/a//"},
  };
  for (auto [path, expected] : cases) EXPECT_EQ(AppDirOf(path), expected) << path;
}

TEST(Bsutils, AppDirIsTheRealDirectoryOfThisExecutable) {
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  const std::string dir = AppDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // Finding the test program there shows that the directory is the right one.
  EXPECT_EQ(access((dir + "shell_tests").c_str(), X_OK), 0) << dir;
}
