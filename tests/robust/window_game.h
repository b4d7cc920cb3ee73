// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, offscreen, with the game's own card faces and sounds
// copied beside this test before every case: a case breaks one of them, then
// plays a duel through real clicks. Every message box is recorded and
// answered as a player would (OK; Tak to play on).
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "form1.h"
#include "shell/help/form2.h"

// A place beside the executable, where the game looks for its files.
std::filesystem::path Beside(const std::string& name);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
// A case's name as a test name: letters and digits, the rest "_".
std::string TestName(std::string text);

class TWindowGameTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Deals, then gives each side these cards (by Id), first card first.
  void DealHands(const std::vector<int>& player, const std::vector<int>& computer);
  // Places both cards and waits for the banner: both cards lie on the table.
  void PlaceBoth();
  // Clicks the banner and waits until the cards have flown to the winner.
  void FightDuel();
  // Window pixel at the middle of a card lying on the player's table spot.
  QRgb PlayerSpotMiddle();

  TForm1 form1;
  TForm2 form2;
  QStringList ErrorBoxes;  // the text of every error box, in order
  QStringList Notices;     // every other message box
};
