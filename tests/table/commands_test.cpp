// SPDX-License-Identifier: GPL-3.0-or-later
// The placement and duel commands: picture names, hand checks that stop a
// command, failed picture loads, stacked wars and dialogs that let ticks run.
#include <ostream>
#include <stdexcept>

#include "model/texts.h"
#include "table/card_picture.h"
#include "table_fixture.h"

namespace {

using TableCommands = TableTest;

struct TPictureCase {
  int Id;
  const char* File;
};
void PrintTo(const TPictureCase& c, std::ostream* os) { *os << "Id " << c.Id; }

class CardPicture : public TableTest, public ::testing::WithParamInterface<TPictureCase> {};

TEST_P(CardPicture, CardsSharingARankShareAFaceAndZeroReadsAs26) {
  game.PlayerHand = PlayedAs({GetParam().Id});
  game.ComputerHand = PlayedAs({GetParam().Id});
  table.Image1DblClick(TImage::Image2);
  table.Image1DblClick(TImage::Image4);
  const std::string path = CardPath(GetParam().File);
  EXPECT_EQ(pictures.Loads, (decltype(pictures.Loads){{TImage::Image1, path}, {TImage::Image4, path}}));
  EXPECT_EQ(table.View.Image1.Picture, path);
  EXPECT_EQ(table.View.Image4.Picture, path);
  EXPECT_EQ(table.Phase, phComputerOut);
}

INSTANTIATE_TEST_SUITE_P(Table, CardPicture,
                         ::testing::Values(TPictureCase{0, "26.bmp"}, TPictureCase{26, "26.bmp"},
                                           TPictureCase{13, "13.bmp"}, TPictureCase{39, "13.bmp"},
                                           TPictureCase{25, "25.bmp"}, TPictureCase{51, "25.bmp"},
                                           TPictureCase{1, "1.bmp"}),
                         [](const auto& test) { return "Id" + std::to_string(test.param.Id); });

TEST_F(TableCommands, APlacementBeforeTheFirstDealAsksAndYesDealsAndPlacesTheNewFirstCard) {
  person.Answers = {true};
  table.Image1DblClick(TImage::Image2);
  EXPECT_EQ(person.Shown,
            (std::vector<std::string>{std::string(PlayerTexts.EmptyHand), std::string(PlayerTexts.Lost)}));
  EXPECT_EQ(person.Deals, 1);
  ASSERT_EQ(game.PlayerHand.size(), 26u);
  // The deal puts the card backs in again; then the placement loads its card.
  EXPECT_EQ(pictures.Loads, (decltype(pictures.Loads){{TImage::Image1, ""},
                                                      {TImage::Image4, ""},
                                                      {TImage::Image1, CardPath(CardPictureName(game.PlayerHand.front().Id))}}));
  EXPECT_EQ(table.Phase, phPlayerOut);
  EXPECT_FALSE(table.View.Panel1Enabled);
}

// A "No" ends the program: the command takes no further step, so nothing is
// loaded and the table is left as it was.
TEST_F(TableCommands, ANoToTheLostQuestionStopsThePlacement) {
  person.Answers = {false};
  const TTableView before = table.View;
  table.Image1DblClick(TImage::Image2);
  EXPECT_TRUE(person.Ended);
  EXPECT_EQ(person.Shown.size(), 2u);
  EXPECT_TRUE(pictures.Loads.empty());
  EXPECT_EQ(table.View, before);
  EXPECT_EQ(table.Phase, phIdle);
}

TEST_F(TableCommands, ANoInsideTheWarStopsTheDuel) {
  game.PlayerHand = PlayedAs({5});
  game.ComputerHand = PlayedAs({18, 8});
  PlaceBoth();
  person.Answers = {false};
  table.Button2Click();
  EXPECT_TRUE(person.Ended);
  EXPECT_EQ(person.Shown.back(), PlayerTexts.Lost);
  EXPECT_EQ(Ids(game.PlayerTable), (std::vector<int>{5}));
  EXPECT_EQ(Ids(game.ComputerTable), (std::vector<int>{18}));
  EXPECT_EQ(table.Phase, phIdle);
  EXPECT_FALSE(table.View.Image7.Visible);
  EXPECT_EQ(table.View.Panel2Caption, "");
}

struct TFlagsCase {
  std::uint8_t Player;
  std::uint8_t Computer;
};
void PrintTo(const TFlagsCase& c, std::ostream* os) {
  *os << "flags " << int(c.Player) << int(c.Computer);
}

class DuelFlags : public TableTest, public ::testing::WithParamInterface<TFlagsCase> {};

TEST_P(DuelFlags, ADuelWithoutBothCardsOutDoesNothing) {
  game.PlayerHand = PlayedAs({5});
  game.ComputerHand = PlayedAs({3});
  table.PlayerPlaced = GetParam().Player;
  table.ComputerPlaced = GetParam().Computer;
  table.View.Image12.Visible = true;
  const TTableView before = table.View;
  table.Button2Click();
  EXPECT_EQ(table.View, before);
  EXPECT_EQ(table.Phase, phIdle);
  EXPECT_EQ(Ids(game.PlayerHand), (std::vector<int>{5}));
  EXPECT_EQ(Ids(game.ComputerHand), (std::vector<int>{3}));
  EXPECT_TRUE(game.PlayerWon.empty() && game.ComputerWon.empty() && game.PlayerTable.empty());
  EXPECT_EQ(table.PlayerPlaced, GetParam().Player);
}

INSTANTIATE_TEST_SUITE_P(Table, DuelFlags,
                         ::testing::Values(TFlagsCase{0, 0}, TFlagsCase{1, 0}, TFlagsCase{0, 1}),
                         [](const auto& test) {
                           return "Player" + std::to_string(test.param.Player) + "Computer" +
                                  std::to_string(test.param.Computer);
                         });

class StackedWars : public TableTest, public ::testing::WithParamInterface<int> {};

// Each war puts two more cards per side on the table, one face-down pair is
// shown however many there are, and the win takes them all: the player's
// table pile first, then the computer's, each oldest first.
TEST_P(StackedWars, TheWinTakesEveryTableCardInOrder) {
  const int wars = GetParam();
  std::vector<int> playerPlays, computerPlays;
  for (int i = 1; i <= wars; ++i) {
    playerPlays.insert(playerPlays.end(), {i, 26 + i});       // tie on rank i, then the face-down card
    computerPlays.insert(computerPlays.end(), {13 + i, 39 + i});
  }
  playerPlays.push_back(12);
  computerPlays.push_back(11);
  game.PlayerHand = PlayedAs(playerPlays);
  game.ComputerHand = PlayedAs(computerPlays);

  for (int w = 1; w <= wars; ++w) {
    PlaceBoth();
    table.Button2Click();
    ASSERT_EQ(table.Phase, phWarOut);
    TickUntilIdle();
    EXPECT_EQ(game.PlayerTable.size(), 2u * w);
    EXPECT_EQ(game.ComputerTable.size(), 2u * w);
    EXPECT_TRUE(table.View.Image5.Visible && table.View.Image6.Visible);
    EXPECT_FALSE(table.View.Image7.Visible || table.View.Image8.Visible);
  }
  PlaceBoth();
  EXPECT_TRUE(table.View.Image5.Visible);
  table.Button2Click();
  std::vector<int> taken = playerPlays;
  taken.insert(taken.end(), computerPlays.begin(), computerPlays.end());
  EXPECT_EQ(Ids(game.PlayerWon), taken);
  EXPECT_EQ(game.PlayerWon.size(), 4u * wars + 2);
  EXPECT_TRUE(game.PlayerTable.empty() && game.ComputerTable.empty());
  EXPECT_FALSE(table.View.Image5.Visible || table.View.Image6.Visible);
  EXPECT_FALSE(table.View.Image7.Visible || table.View.Image8.Visible);
}

INSTANTIATE_TEST_SUITE_P(Table, StackedWars, ::testing::Values(1, 2, 3));

// The war's hand check refills the player's hand through two notices; the
// ticks that run while they wait find the table ready to duel and redo the end
// actions, so the banner comes back; the duel hides it again once it has
// cleared the flags, or a click on it would fight nothing.
TEST_F(TableCommands, TheBannerShownByTicksDuringTheWarsDialogsGoesWithTheDuel) {
  game.PlayerHand = PlayedAs({5});
  game.PlayerWon = PlayedAs({30, 31});
  game.ComputerHand = PlayedAs({18, 8});
  PlaceBoth();
  int dialogs = 0;
  person.WhileWaiting = [&] {
    if (dialogs++ == 0) {
      EXPECT_FALSE(table.View.Image12.Visible);
      EXPECT_FALSE(table.View.Panel1Enabled);
      table.View.Panel2Caption = "stale";
    }
    Tick(2);
    EXPECT_TRUE(table.View.Image12.Visible);
    EXPECT_TRUE(table.View.Panel1Enabled);
    EXPECT_EQ(table.View.Panel2Caption, "");
    EXPECT_EQ(table.Phase, phIdle);
  };
  table.Button2Click();
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(game.PlayerScore, 2u);
  EXPECT_EQ(table.Phase, phWarOut);
  EXPECT_EQ(table.View.Panel2Caption, WarText);
  EXPECT_EQ(table.PlayerPlaced, 0);
  EXPECT_FALSE(table.View.Image12.Visible);
  TickUntilIdle();
  EXPECT_FALSE(table.View.Image12.Visible);
}

// A failed load leaves Phase set and the table locked, the old picture and
// Step as they were; from 41 the next tick ends the motion at once.
TEST_F(TableCommands, APlayersCardThatFailsToLoadEndsItsMotionAtTheNextTick) {
  game.PlayerHand = PlayedAs({1, 3});
  game.ComputerHand = PlayedAs({2, 4});
  PlaceBoth();
  table.Button2Click();
  TickUntilIdle();
  pictures.Failing = {CardPath("3.bmp")};

  EXPECT_THROW(table.Image1DblClick(TImage::Image2), std::runtime_error);
  EXPECT_EQ(table.Phase, phPlayerOut);
  EXPECT_FALSE(table.View.Panel1Enabled);
  EXPECT_EQ(table.View.Image1.Picture, CardPath("1.bmp"));
  EXPECT_EQ(table.Step, 41);

  Tick(1);
  EXPECT_EQ(At(table.View.Image1), TPlace(PlayerDeck.Left + 3 * 41, PlayerDeck.Top + 2 * 41));
  EXPECT_EQ(table.Phase, phComputerOut);
  EXPECT_EQ(table.Step, 0);
  EXPECT_EQ(table.View.Image4.Picture, CardPath("4.bmp"));
}

TEST_F(TableCommands, AComputersCardThatFailsToLoadEscapesTheTickAndTheNextTickEndsIt) {
  game.PlayerHand = PlayedAs({1, 3});
  game.ComputerHand = PlayedAs({2, 4});
  PlaceBoth();
  table.Button2Click();
  TickUntilIdle();
  pictures.Failing = {CardPath("4.bmp")};

  table.Image1DblClick(TImage::Image2);
  Tick(20);
  EXPECT_THROW(table.Timer1Timer(), std::runtime_error);
  EXPECT_EQ(table.Phase, phComputerOut);
  EXPECT_EQ(table.Step, 42);
  EXPECT_FALSE(table.Resting()) << "the next tick still moves the card";
  EXPECT_FALSE(table.View.Panel1Enabled);
  EXPECT_EQ(table.View.Image4.Picture, CardPath("2.bmp"));

  Tick(1);
  EXPECT_EQ(At(table.View.Image4), TPlace(ComputerDeck.Left - 3 * 42, ComputerDeck.Top + 2 * 42));
  EXPECT_EQ(table.Step, 44);
  EXPECT_EQ(table.Phase, phIdle);
  EXPECT_TRUE(table.View.Image12.Visible);
  EXPECT_TRUE(table.View.Panel1Enabled);
}

// Failing over and over from above 40 must not count Step up towards a wrap.
TEST_F(TableCommands, RepeatedFailedLoadsKeepStepAtMost44) {
  game.PlayerHand = PlayedAs({1});
  game.ComputerHand = PlayedAs({2});
  pictures.Failing = {CardPath("1.bmp"), CardPath("2.bmp")};
  table.Step = 42;
  for (int i = 0; i < 200; ++i) {
    EXPECT_THROW(table.Image1DblClick(TImage::Image2), std::runtime_error);
    EXPECT_THROW(table.Timer1Timer(), std::runtime_error);
    Tick(1);
    ASSERT_LE(table.Step, 44);
    ASSERT_EQ(table.Phase, phIdle);
  }
}

}  // namespace
