// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_game.h"

#include <QMessageBox>
#include <QTest>

#include "base/bsutils.h"
#include "dialog_watch.h"
#include "model/deal.h"
#include "model/texts.h"
#include "texts_qt.h"
#include "wait_for.h"

namespace fs = std::filesystem;

// Drives the real main window through duels and records the message boxes it raises. SetUp gives
// the case fresh copies of the card and sound folders and installs the dialog answer, so critical
// boxes land in one list and the rest in another. After that the order is fixed: DealHands sets
// known hands, PlaceBoth brings up the banner, and FightDuel clicks that banner.
void TWindowGameTest::SetUp() {
  for (const char* folder : {"karty", "sound"}) {
    // Removed first because a plain copy fails on a file that is already there, and a file left by
    // an earlier case would otherwise stay.
    fs::remove_all(Beside(folder));
    fs::copy(fs::path(WOJNA_RUNTIME_DIR) / folder, Beside(folder), fs::copy_options::recursive);
  }
  form1.Form2 = &form2;
  form1.TickInterval = 0;  // motion is counted in ticks: let them come as fast as they can
  form1.show();
  AnswerDialogs([this](QMessageBox& box) {
    if (box.icon() == QMessageBox::Critical) {
      EXPECT_EQ(box.windowTitle(), Q(AppTitle));
      ErrorBoxes.push_back(box.text());
      return QMessageBox::Ok;
    }
    Notices.push_back(box.text());
    return box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
  });
}


fs::path Beside(const std::string& name) { return fs::path(AppDir()) / name; }

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Goes byte by byte: "a b.bmp" becomes "a_b_bmp". The cast is needed because isalnum is undefined
// for negative values.
std::string TestName(std::string text) {
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

void TWindowGameTest::DealHands(const std::vector<int>& player, const std::vector<int>& computer) {
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  const TTalia deck = FreshDeck();
  form1.Game.PlayerHand.clear();
  form1.Game.ComputerHand.clear();
  for (int id : player) form1.Game.PlayerHand.push_back(deck[id]);
  for (int id : computer) form1.Game.ComputerHand.push_back(deck[id]);
}

void TWindowGameTest::PlaceBoth() {
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); })) << "the banner never came: play stopped";
}

void TWindowGameTest::FightDuel() {
  // Both piles are summed so that either side may win.
  const std::size_t won = form1.Game.PlayerWon.size() + form1.Game.ComputerWon.size();
  QTest::mouseClick(form1.Image12, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Panel2->Caption().isEmpty() && !form1.Image12->isVisible(); }))
      << "the cards never left the table";
  EXPECT_EQ(form1.Game.PlayerWon.size() + form1.Game.ComputerWon.size(), won + 2) << "the duel was not fought";
}

QRgb TWindowGameTest::PlayerSpotMiddle() {
  // The table panel lies one pixel up and left of the window.
  return form1.grab().toImage().pixel(PlayerSpot.Left - 1 + 55, PlayerSpot.Top - 1 + 76);
}
