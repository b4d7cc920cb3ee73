// SPDX-License-Identifier: GPL-3.0-or-later
// The card animation, tick by tick.
#include <ostream>
#include <string_view>

#include "model/texts.h"
#include "table_fixture.h"

namespace {

using TableAnimation = TableTest;

// A fresh table is idle with Step 0, and idle ticks act only when Step is above 40, so 50 of them
// must leave the view as it was and never reach the music.
TEST_F(TableAnimation, TicksFromStartUpDoNothing) {
  const TTableView before = table.View;
  EXPECT_TRUE(table.Quiet());
  Tick(50);
  EXPECT_EQ(table.View, before);
  EXPECT_EQ(table.Phase, phIdle);
  EXPECT_EQ(table.Step, 0);
  EXPECT_EQ(musicCalls, 0);
}

// The player's card comes out even from far off the table, and the end of its
// motion only hands over to the computer: the table stays locked, and the
// banner and the outcome text wait for the computer's card.
TEST_F(TableAnimation, PlacementsTake21TicksEachAndOnlyTheComputersEndShowsTheBanner) {
  // Image1 starts where a take by the player leaves it. The first tick must put it at the deck
  // whatever its old place, or every later position would be off.
  game.PlayerHand = PlayedAs({1});
  game.ComputerHand = PlayedAs({2});
  table.View.Image1.Left = -495;
  table.View.Image1.Top = 945;
  table.ComputerPlaced = 1;  // with the player's flag, end actions would show the banner
  table.View.Panel2Caption = PlayerWinsText;

  table.Image1DblClick(TImage::Image2);
  EXPECT_EQ(table.Phase, phPlayerOut);
  EXPECT_FALSE(table.View.Panel1Enabled);
  EXPECT_FALSE(table.Quiet());
  Tick(1);
  EXPECT_EQ(At(table.View.Image1), At(PlayerDeck));
  EXPECT_EQ(table.PlayerPlaced, 1);
  // Each tick of a placement adds 2 to Step: 1 + 19 ticks give 40, which is still inside the
  // motion. The 21st tick passes 40 and ends it.
  Tick(19);
  EXPECT_EQ(table.Phase, phPlayerOut);
  EXPECT_EQ(table.Step, 40);

  // The handover happens within this same tick: the player's card reaches its spot, the music is
  // called once, Step goes back to 0 and the computer's card gets its picture.
  Tick(1);
  EXPECT_EQ(At(table.View.Image1), At(PlayerSpot));
  EXPECT_EQ(table.Phase, phComputerOut);
  EXPECT_EQ(table.Step, 0);
  EXPECT_EQ(table.View.Image4.Picture, CardPath("2.bmp"));
  EXPECT_EQ(musicCalls, 1);
  EXPECT_FALSE(table.View.Panel1Enabled);
  EXPECT_FALSE(table.View.Image12.Visible);
  EXPECT_EQ(table.View.Panel2Caption, PlayerWinsText);

  // After 20 ticks the computer's card is one move short of its spot. The last tick moves it 6
  // left and 4 down and also runs the end actions.
  Tick(20);
  EXPECT_EQ(table.Phase, phComputerOut);
  EXPECT_EQ(At(table.View.Image4), TPlace(ComputerSpot.Left + 6, ComputerSpot.Top - 4));
  Tick(1);
  EXPECT_EQ(At(table.View.Image4), At(ComputerSpot));
  EXPECT_EQ(table.Phase, phIdle);
  // 21 ticks of 2 make 42. Nothing resets Step here, and a value above 40 is what makes later idle
  // ticks repeat the end actions.
  EXPECT_EQ(table.Step, 42);
  EXPECT_EQ(musicCalls, 2);
  EXPECT_TRUE(table.View.Panel1Enabled);
  EXPECT_TRUE(table.View.Image12.Visible);
  EXPECT_EQ(table.View.Panel2Caption, "");
  EXPECT_EQ(table.ComputerPlaced, 1);
}

// One duel from the click to its end. Phase, StartStep, Caption and the four piles are checked
// before the first tick; Ticks, the two end places and FaceDownPairShown once the table is idle.
struct TOutcomeCase {
  const char* Name;
  std::vector<int> PlayerPlays;
  std::vector<int> ComputerPlays;
  TPhase Phase;
  int StartStep;
  std::string_view Caption;
  int Ticks;
  std::pair<int, int> Image1End;
  std::pair<int, int> Image4End;
  bool FaceDownPairShown;
  std::vector<int> PlayerWon, ComputerWon, PlayerTable, ComputerTable;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it must stay in the same namespace as the struct.
void PrintTo(const TOutcomeCase& c, std::ostream* os) { *os << c.Name; }

// TableTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DuelMotion : public TableTest, public ::testing::WithParamInterface<TOutcomeCase> {};

TEST_P(DuelMotion, RunsItsTicksAndEndsWhereItShould) {
  const TOutcomeCase& c = GetParam();
  game.PlayerHand = PlayedAs(c.PlayerPlays);
  game.ComputerHand = PlayedAs(c.ComputerPlays);
  PlaceBoth();

  table.Button2Click();
  EXPECT_EQ(table.Phase, c.Phase);
  EXPECT_EQ(table.Step, c.StartStep);
  EXPECT_EQ(table.View.Panel2Caption, c.Caption);
  EXPECT_TRUE(table.View.Panel1Enabled);
  EXPECT_FALSE(table.View.Image12.Visible);
  EXPECT_EQ(table.PlayerPlaced, 0);
  EXPECT_EQ(table.ComputerPlaced, 0);
  // The click settles the whole duel in the game's piles, and the ticks only show it. A taken pair
  // goes in with the player's card first, whoever wins: {5, 3} for the player, {3, 5} for the
  // computer.
  EXPECT_EQ(Ids(game.PlayerWon), c.PlayerWon);
  EXPECT_EQ(Ids(game.ComputerWon), c.ComputerWon);
  EXPECT_EQ(Ids(game.PlayerTable), c.PlayerTable);
  EXPECT_EQ(Ids(game.ComputerTable), c.ComputerTable);

  // Duel motions add 1 to Step per tick and end at 41: a take by the player starts at 10 and needs
  // 31 ticks, the others start at 0 and need 41.
  EXPECT_EQ(TickUntilIdle(), c.Ticks);
  EXPECT_EQ(table.Step, 41);
  EXPECT_EQ(At(table.View.Image1), c.Image1End);
  EXPECT_EQ(At(table.View.Image4), c.Image4End);
  EXPECT_EQ(table.View.Panel2Caption, "");
  EXPECT_FALSE(table.View.Image12.Visible);
  EXPECT_FALSE(table.View.Image7.Visible);
  EXPECT_FALSE(table.View.Image8.Visible);
  EXPECT_EQ(table.View.Image5.Visible, c.FaceDownPairShown);
  EXPECT_EQ(table.View.Image6.Visible, c.FaceDownPairShown);
  // The moving pair of a war is hidden at the end but keeps its place on the two spots, where
  // Image5 and Image6 are now shown.
  if (c.FaceDownPairShown) {
    EXPECT_EQ(At(table.View.Image7), At(PlayerSpot));
    EXPECT_EQ(At(table.View.Image8), At(ComputerSpot));
  }
}

// Pictures 5 and 18 are 13 apart, the same rank in two suits, so they tie and start a war; 7 and 8
// are the cards each side adds to it.
INSTANTIATE_TEST_SUITE_P(
    Table, DuelMotion,
    ::testing::Values(
        TOutcomeCase{"PlayerTakes", {5}, {3}, phPlayerTakes, 10, PlayerWinsText, 31,
                     {-495, 945}, {-345, 945}, false, {5, 3}, {}, {}, {}},
        TOutcomeCase{"ComputerTakes", {3}, {5}, phComputerTakes, 0, ComputerWinsText, 41,
                     {1100, 990}, {1250, 990}, false, {}, {3, 5}, {}, {}},
        TOutcomeCase{"War", {5, 7}, {18, 8}, phWarOut, 0, WarText, 41,
                     {PlayerDeck.Left, PlayerDeck.Top}, {ComputerDeck.Left, ComputerDeck.Top}, true, {}, {}, {5, 7}, {18, 8}}),
    [](const auto& test) { return std::string(test.param.Name); });

// An idle table set up by hand. Placed goes into both sides' flags, and Active says whether ticks
// should repeat the end actions.
struct TIdleCase {
  const char* Name;
  int Step;
  std::uint8_t Placed;
  bool Active;
};
void PrintTo(const TIdleCase& c, std::ostream* os) { *os << c.Name; }

class IdleTick : public TableTest, public ::testing::WithParamInterface<TIdleCase> {};

// After a motion the idle ticks keep redoing the end actions; before one, or
// after a failed music step, they leave everything alone.
TEST_P(IdleTick, RedoesTheEndActionsOnlyAbove40) {
  const TIdleCase& c = GetParam();
  table.Step = static_cast<std::uint8_t>(c.Step);
  table.PlayerPlaced = c.Placed;
  table.ComputerPlaced = c.Placed;
  // The banner, the panel and the caption are set to the opposite of what the end actions leave,
  // so that a repeat shows up in the view.
  table.View.Image12.Visible = false;
  table.View.Panel1Enabled = false;
  table.View.Panel2Caption = WarText;
  const TTableView before = table.View;
  EXPECT_EQ(table.Quiet(), !c.Active);

  Tick(2);
  EXPECT_EQ(table.Phase, phIdle);
  EXPECT_EQ(table.Step, c.Step);
  if (!c.Active) {
    EXPECT_EQ(table.View, before);
    EXPECT_EQ(musicCalls, 0);
    return;
  }
  // Each repeat calls the music again, so two ticks give two calls. The banner returns only if
  // both cards are out; after a take the flags are 0 and it stays hidden.
  EXPECT_EQ(musicCalls, 2);
  EXPECT_TRUE(table.View.Panel1Enabled);
  EXPECT_EQ(table.View.Panel2Caption, "");
  EXPECT_EQ(table.View.Image12.Visible, c.Placed == 1);
}

// 42 is where a placement ends and 41 where a duel does. 40 is the edge: it is not above 40, so
// nothing is repeated even with both cards out.
INSTANTIATE_TEST_SUITE_P(Table, IdleTick,
                         ::testing::Values(TIdleCase{"ReadyToDuel", 42, 1, true},
                                           TIdleCase{"AfterATake", 41, 0, true},
                                           TIdleCase{"MusicFailed", 40, 1, false},
                                           TIdleCase{"StartUp", 0, 1, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

// The shell ticks slower while the table rests: a command that sets cards
// moving ends the rest at once, every motion ends in it, and no tick at rest
// changes anything on the screen.
TEST_F(TableAnimation, EveryMotionEndsAtRestAndTicksAtRestChangeNothing) {
  // A war, then a take by each side.
  game.PlayerHand = PlayedAs({5, 7, 9, 2});
  game.ComputerHand = PlayedAs({18, 8, 3, 10});
  // The limit of 100 ticks keeps a motion that never rests from hanging the test; the longest
  // here, a full placement, takes 42. ASSERT_TRUE leaves only the lambda, which has to return void
  // for it.
  const auto playOut = [this](const char* command) {
    EXPECT_FALSE(table.Resting()) << command;
    for (int i = 0; i < 100 && !table.Resting(); ++i) Tick(1);
    ASSERT_TRUE(table.Resting()) << command << ": the motion never came to rest";
    const TTableView view = table.View;
    const std::uint8_t step = table.Step;
    Tick(3);
    EXPECT_EQ(table.View, view) << command;
    EXPECT_EQ(table.Phase, phIdle) << command;
    EXPECT_EQ(table.Step, step) << command;
  };
  // The war uses two cards a side and each take one, so three duels empty hands of four. 9 beats 3
  // and wins the war's cards too, the player's pile before the computer's; then 10 beats 2.
  for (int duel = 0; duel < 3; ++duel) {
    table.Image1DblClick(TImage::Image2);
    playOut("placement");
    table.Button2Click();
    playOut("duel");
  }
  EXPECT_EQ(Ids(game.PlayerWon), (std::vector<int>{5, 7, 9, 18, 8, 3}));
  EXPECT_EQ(Ids(game.ComputerWon), (std::vector<int>{2, 10}));
}

TEST_F(TableAnimation, AFailedMusicStepStillHandsOverAndEndsAndThenTheTicksAreQuiet) {
  game.PlayerHand = PlayedAs({1});
  game.ComputerHand = PlayedAs({2});
  // Failed calls still count in musicCalls, so the two motion ends below give 2.
  musicWorks = false;
  table.Image1DblClick(TImage::Image2);
  Tick(21);
  EXPECT_EQ(table.Phase, phComputerOut);
  EXPECT_EQ(table.Step, 0);

  Tick(21);
  EXPECT_EQ(table.Phase, phIdle);
  // With working music this would be 42. The failure leaves 40, so the end actions have run once
  // and idle ticks do not repeat them.
  EXPECT_EQ(table.Step, 40);
  EXPECT_TRUE(table.View.Image12.Visible);
  EXPECT_TRUE(table.View.Panel1Enabled);
  EXPECT_EQ(musicCalls, 2);

  // The banner is hidden by hand because a repeat of the end actions would show it again.
  table.View.Image12.Visible = false;
  const TTableView before = table.View;
  Tick(10);
  EXPECT_EQ(table.View, before);
  EXPECT_EQ(musicCalls, 2);
  EXPECT_TRUE(table.Quiet());
}

// A click on the deck switches to the placement at once; what the cut motion
// moved stays where it stopped.
TEST_F(TableAnimation, APlacementCutsATakeWhereItStands) {
  game.PlayerHand = PlayedAs({5, 1});
  game.ComputerHand = PlayedAs({3, 2});
  PlaceBoth();
  table.Button2Click();
  Tick(5);
  // Five ticks into the take, Image4 is between its spot and the place where the take would leave
  // it.
  const TPlace image4 = At(table.View.Image4);

  table.Image1DblClick(TImage::Image1);
  EXPECT_EQ(table.Phase, phPlayerOut);
  EXPECT_EQ(table.Step, 0);
  // These 21 ticks move only the player's card. The computer's card and the old caption change in
  // the next 21, when its own placement runs and ends.
  Tick(21);
  EXPECT_EQ(At(table.View.Image4), image4);
  EXPECT_EQ(table.View.Panel2Caption, PlayerWinsText);
  Tick(21);
  EXPECT_EQ(At(table.View.Image4), At(ComputerSpot));
  EXPECT_EQ(table.View.Panel2Caption, "");
}

TEST_F(TableAnimation, APlacementCutsAWarWhereItStands) {
  // The war takes two cards from each hand, which leaves 1 and 2 for the placement that cuts it.
  game.PlayerHand = PlayedAs({5, 7, 1});
  game.ComputerHand = PlayedAs({18, 8, 2});
  PlaceBoth();
  table.Button2Click();
  Tick(10);
  const TTableView cut = table.View;

  table.Image1DblClick(TImage::Image1);
  // One tick before the handover the computer's spot still shows 18, the card that tied; the next
  // card's picture comes with the 21st tick.
  Tick(20);
  EXPECT_EQ(At(table.View.Image4), At(ComputerSpot));
  EXPECT_EQ(table.View.Image4.Picture, CardPath("18.bmp"));
  Tick(1);
  EXPECT_EQ(table.Phase, phComputerOut);
  // Whole images are compared, so place, picture and visibility must all stay as they were cut.
  // Image5 and Image6 stay hidden because only the end of a war shows them, and this one never got
  // there.
  EXPECT_EQ(table.View.Image7, cut.Image7);
  EXPECT_EQ(table.View.Image8, cut.Image8);
  EXPECT_TRUE(table.View.Image7.Visible);
  EXPECT_FALSE(table.View.Image5.Visible);
  EXPECT_FALSE(table.View.Image6.Visible);
  EXPECT_EQ(table.View.Panel2Caption, WarText);
  Tick(21);
  EXPECT_EQ(table.View.Panel2Caption, "");
  EXPECT_EQ(table.View.Image7, cut.Image7);
}

}  // namespace
