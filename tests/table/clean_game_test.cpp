// SPDX-License-Identifier: GPL-3.0-or-later
// A deal starts a clean game, wherever the table stands: one deck of 52 cards
// in play, the table at rest as at start-up, and the next duel fights only the
// two cards whose faces lie on the table.
#include <algorithm>
#include <ostream>

#include "model/duel.h"
#include "model/texts.h"
#include "table/card_picture.h"
#include "table_fixture.h"

namespace {

class CleanGame : public TableTest {
 protected:
  // The six piles hold each of the 52 cards once, all of them in the hands.
  void ExpectFreshDeal() {
    EXPECT_EQ(game.PlayerHand.size(), 26u);
    EXPECT_EQ(game.ComputerHand.size(), 26u);
    EXPECT_TRUE(game.PlayerTable.empty() && game.ComputerTable.empty());
    EXPECT_TRUE(game.PlayerWon.empty() && game.ComputerWon.empty());
    std::vector<int> ids = Ids(game.PlayerHand);
    const std::vector<int> computer = Ids(game.ComputerHand);
    ids.insert(ids.end(), computer.begin(), computer.end());
    std::sort(ids.begin(), ids.end());
    for (int id = 0; id < 52; ++id) EXPECT_EQ(ids[id], id);
  }

  void ExpectAtRestAsAtStartUp() {
    EXPECT_EQ(table.View, TTableView{});
    EXPECT_EQ(table.Phase, phIdle);
    EXPECT_EQ(table.Step, 0);
    EXPECT_EQ(table.PlayerPlaced, 0);
    EXPECT_EQ(table.ComputerPlaced, 0);
    EXPECT_TRUE(table.Quiet()) << "a motion of the old game would go on";
  }

  // Places both cards and fights them: the faces shown must be the cards the
  // duel plays, and the outcome must be theirs.
  void DuelFightsTheCardsShown() {
    PlaceBoth();
    const std::string shownPlayer = table.View.Image1.Picture;
    const std::string shownComputer = table.View.Image4.Picture;
    const std::size_t takenBefore = game.PlayerWon.size() + game.ComputerWon.size();
    table.Button2Click();
    ASSERT_FALSE(game.PlayerTable.size() > 1) << "pick a clock that deals no tie here";
    const TTalia& won = game.PlayerWon.size() > game.ComputerWon.size() ? game.PlayerWon : game.ComputerWon;
    ASSERT_EQ(game.PlayerWon.size() + game.ComputerWon.size(), takenBefore + 2) << "cards of the old game were taken";
    const TCard player = won[won.size() - 2];
    const TCard computer = won.back();
    EXPECT_EQ(CardPath(CardPictureName(player.Id)), shownPlayer);
    EXPECT_EQ(CardPath(CardPictureName(computer.Id)), shownComputer);
    const TSide winner = CompareTop(player, computer);
    EXPECT_EQ(table.View.Panel2Caption, winner == TSide::Player ? PlayerWinsText : ComputerWinsText);
    EXPECT_EQ(&won, winner == TSide::Player ? &game.PlayerWon : &game.ComputerWon);
  }
};

// Where the deal finds the table: after Duels whole duels, the player's
// placement runs Ticks ticks, or both cards are out, or the next duel's
// motion runs Ticks ticks.
enum class TStop { Placing, BannerUp, DuelMoving };

struct TDealCase {
  const char* Name;
  std::vector<int> PlayerPlays;
  std::vector<int> ComputerPlays;
  int Duels;
  TStop Stop;
  int Ticks;
  TPhase PhaseAtDeal;
};
void PrintTo(const TDealCase& c, std::ostream* os) { *os << c.Name; }

class DealAnywhere : public CleanGame, public ::testing::WithParamInterface<TDealCase> {};

TEST_P(DealAnywhere, StartsACleanGameAndTheNextDuelFightsTheCardsShown) {
  const TDealCase& c = GetParam();
  game.PlayerHand = PlayedAs(c.PlayerPlays);
  game.ComputerHand = PlayedAs(c.ComputerPlays);
  game.PlayerScore = 7;
  game.ComputerScore = 3;
  for (int d = 0; d < c.Duels; ++d) {
    PlaceBoth();
    table.Button2Click();
    TickUntilIdle();
  }
  if (c.Stop == TStop::Placing) {
    table.Image1DblClick(TImage::Image2);
    Tick(c.Ticks);
  } else {
    PlaceBoth();
    if (c.Stop == TStop::DuelMoving) {
      table.Button2Click();
      Tick(c.Ticks);
    }
  }
  ASSERT_EQ(table.Phase, c.PhaseAtDeal);
  pictures.Loads.clear();

  person.ClickDealButton();
  ExpectFreshDeal();
  ExpectAtRestAsAtStartUp();
  EXPECT_EQ(pictures.Loads, (decltype(pictures.Loads){{TImage::Image1, ""}, {TImage::Image4, ""}}))
      << "both face-up cards show the card back again";
  EXPECT_EQ(game.PlayerScore, 7u);
  EXPECT_EQ(game.ComputerScore, 3u);
  Tick(50);
  ExpectAtRestAsAtStartUp();

  DuelFightsTheCardsShown();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DealAnywhere,
    ::testing::Values(TDealCase{"PlayersCardMoving", {1}, {2}, 0, TStop::Placing, 10, phPlayerOut},
                      TDealCase{"ComputersCardMoving", {1}, {2}, 0, TStop::Placing, 30, phComputerOut},
                      TDealCase{"BannerUp", {10}, {6}, 0, TStop::BannerUp, 0, phIdle},
                      TDealCase{"MidTake", {3}, {5}, 0, TStop::DuelMoving, 10, phComputerTakes},
                      TDealCase{"MidWar", {5, 7}, {18, 8}, 0, TStop::DuelMoving, 10, phWarOut},
                      TDealCase{"WarCardsLying", {5, 7, 1}, {18, 8, 2}, 1, TStop::BannerUp, 0, phIdle},
                      TDealCase{"StackedWar", {5, 7, 6, 9}, {18, 8, 19, 10}, 1, TStop::DuelMoving, 10, phWarOut}),
    [](const auto& test) { return std::string(test.param.Name); });

// "Tak" to the lost question inside a duel's hand check: the deal has taken
// the duel's cards off the table, so the duel ends there and the new game
// waits at rest for the player's first card.
struct TLostCase {
  const char* Name;
  std::vector<int> PlayerPlays;
  std::vector<int> ComputerPlays;
  bool EmptyPlayersHandBeforeTheDuel;  // the duel's own check finds it empty
  std::string_view Lost;
};
void PrintTo(const TLostCase& c, std::ostream* os) { *os << c.Name; }

class TakInADuel : public CleanGame, public ::testing::WithParamInterface<TLostCase> {};

TEST_P(TakInADuel, EndsTheDuelWithTheNewGameAtRest) {
  const TLostCase& c = GetParam();
  game.PlayerHand = PlayedAs(c.PlayerPlays);
  game.ComputerHand = PlayedAs(c.ComputerPlays);
  PlaceBoth();
  if (c.EmptyPlayersHandBeforeTheDuel) game.PlayerHand.clear();
  person.Answers = {true};
  person.WhileWaiting = [this] { Tick(3); };

  table.Button2Click();
  EXPECT_EQ(person.Deals, 1);
  EXPECT_EQ(person.Shown.back(), c.Lost);
  ExpectFreshDeal();
  ExpectAtRestAsAtStartUp();
  Tick(50);
  ExpectAtRestAsAtStartUp();

  DuelFightsTheCardsShown();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TakInADuel,
    ::testing::Values(TLostCase{"DuelsOwnCheck", {1}, {2}, true, PlayerTexts.Lost},
                      TLostCase{"PlayersWarDraw", {5}, {18, 8}, false, PlayerTexts.Lost},
                      TLostCase{"ComputersWarDraw", {5, 7}, {18}, false, ComputerTexts.Lost}),
    [](const auto& test) { return std::string(test.param.Name); });

// The placement asks for its own card: after "Tak" it goes on with the new
// hand's first card, and the duel then fights that card.
TEST_F(CleanGame, TakInAPlacementPlacesTheNewHandsFirstCard) {
  game.PlayerHand = PlayedAs({3});
  game.ComputerHand = PlayedAs({5});
  PlaceBoth();
  table.Button2Click();
  TickUntilIdle();
  ASSERT_TRUE(game.PlayerHand.empty() && game.PlayerWon.empty());
  person.Answers = {true};

  table.Image1DblClick(TImage::Image2);
  EXPECT_EQ(person.Deals, 1);
  EXPECT_EQ(table.Phase, phPlayerOut);
  EXPECT_EQ(table.View.Image1.Picture, CardPath(CardPictureName(game.PlayerHand.front().Id)));
  TickUntilIdle();
  ASSERT_TRUE(table.Phase == phIdle && table.View.Image12.Visible);
  const std::string shownPlayer = table.View.Image1.Picture;
  const TCard player = game.PlayerHand.front();
  table.Button2Click();
  EXPECT_EQ(CardPath(CardPictureName(player.Id)), shownPlayer);
  EXPECT_EQ(game.PlayerWon.size() + game.ComputerWon.size() + game.PlayerTable.size() + game.ComputerTable.size() +
                game.PlayerHand.size() + game.ComputerHand.size(),
            52u);
}

}  // namespace
