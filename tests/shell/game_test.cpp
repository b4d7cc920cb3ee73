// SPDX-License-Identifier: GPL-3.0-or-later
// Whole duels through the real main window: real clicks on the widgets, real
// card files, real message boxes answered as a player would.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "dialog_watch.h"
#include "form1.h"
#include "shell/help/form2.h"
#include "model/texts.h"
#include "texts_qt.h"
#include "wait_for.h"

namespace {

TCard Rank(int rank) { return {"", 1, static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(rank)}; }

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form1.Form2 = &form2;
    form1.TickInterval = 0;  // motion is counted in ticks: let them come as fast as they can
    form1.show();
    AnswerDialogs([this](QMessageBox& box) {
      Shown.push_back(box.text());
      ScoresWhenShown.push_back(form1.w1->Text() + "/" + form1.w2->Text());
      if (!box.button(QMessageBox::Yes)) return QMessageBox::Ok;
      return Answers.empty() ? QMessageBox::No : Answers.takeFirst();
    });
  }

  void Hands(std::initializer_list<int> player, std::initializer_list<int> computer) {
    form1.Game.PlayerHand.clear();
    form1.Game.ComputerHand.clear();
    for (int r : player) form1.Game.PlayerHand.push_back(Rank(r));
    for (int r : computer) form1.Game.ComputerHand.push_back(Rank(r));
  }

  // Place, wait for the banner, click it, wait for the cards to leave.
  void PlayDuel() {
    QTest::mouseClick(form1.Image2, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); })) << "the banner never came";
    QTest::mouseClick(form1.Image12, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([this] { return form1.Panel2->Caption().isEmpty(); })) << "the cards never left";
  }

  TForm1 form1;
  TForm2 form2;
  QList<QMessageBox::StandardButton> Answers;
  QStringList Shown;
  QStringList ScoresWhenShown;
};

}  // namespace

TEST_F(GameTest, EmptyHandsAreRefilledWithTheirPointsShownAfterTheNotices) {
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  Hands({13, 5}, {1, 9});  // the player takes the first duel, the computer the second
  PlayDuel();
  EXPECT_EQ(form1.Game.PlayerWon.size(), 2u);
  PlayDuel();
  EXPECT_EQ(form1.Game.ComputerWon.size(), 2u);
  ASSERT_TRUE(Shown.isEmpty());

  QTest::mouseClick(form1.Image2, Qt::LeftButton);  // both hands are empty now
  const QStringList expected = {Q(PlayerTexts.EmptyHand), "Tutaj były karty - zarobiłeś 2 punktów i grasz dalej.",
                                Q(ComputerTexts.EmptyHand),
                                "Tutaj były karty - komputer zarobił 2 punktów i gra dalej."};
  EXPECT_EQ(Shown, expected);
  EXPECT_EQ(ScoresWhenShown, (QStringList{"0/0", "0/0", "2/0", "2/0"}));
  EXPECT_EQ(form1.w1->Text(), "2");
  EXPECT_EQ(form1.w2->Text(), "2");
  EXPECT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); })) << "the placement went on after the refill";
}

TEST_F(GameTest, TakYesToTheLostQuestionDealsAnewAndKeepsTheScores) {
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  Hands({13, 2}, {1, 9});
  PlayDuel();
  PlayDuel();
  QTest::mouseClick(form1.Image2, Qt::LeftButton);  // refills: 2 points each
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); }));
  Hands({2}, {13});
  QTest::mouseClick(form1.Image12, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Panel2->Caption().isEmpty(); }));
  ASSERT_TRUE(form1.Game.PlayerHand.empty() && form1.Game.PlayerWon.size() == 0);

  Shown.clear();
  Answers = {QMessageBox::Yes};
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  EXPECT_EQ(Shown, (QStringList{Q(PlayerTexts.EmptyHand), Q(PlayerTexts.Lost)}));
  EXPECT_EQ(form1.w1->Text(), "2");
  EXPECT_EQ(form1.w2->Text(), "2");
  EXPECT_EQ(form1.Game.PlayerHand.size(), 26u);
  EXPECT_EQ(form1.Game.ComputerHand.size(), 26u);
  EXPECT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); })) << "the placement went on with the new deal";
}

TEST_F(GameTest, NieNoToTheLostQuestionEndsTheProgramAndNothingMoreHappens) {
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  Hands({2}, {13});
  PlayDuel();
  Answers = {QMessageBox::No};
  // The answer asks every event loop to end: run the click inside one and see it end.
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [this] { QTest::mouseClick(form1.Image2, Qt::LeftButton); });
  QTimer::singleShot(10'000, &loop, [&loop] { loop.exit(99); });
  EXPECT_EQ(loop.exec(), 0) << "the program was not told to end";
  EXPECT_EQ(Shown.last(), Q(PlayerTexts.Lost));
  EXPECT_TRUE(form1.Game.PlayerHand.empty());
  EXPECT_FALSE(form1.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the placement went on";
}
