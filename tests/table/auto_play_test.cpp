// SPDX-License-Identifier: GPL-3.0-or-later
// Auto-play: the command a click would give, after a rest counted in ticks;
// nothing while cards move, a box waits or the table is paused; off at the
// last question, at a click on the deck or the banner; and whole seeded games
// played by it, stopped and started again at random, keeping the table whole.
#include <algorithm>
#include <functional>
#include <ostream>
#include <iostream>
#include <random>

#include "model/texts.h"
#include "table/notice_time.h"
#include "table_fixture.h"
#include "table_run.h"

namespace {

struct TDecisionCase {
  const char* Name;
  std::function<void(TTableRun&)> Ready;
  TAutoCommand Command;
};
void PrintTo(const TDecisionCase& c, std::ostream* os) { *os << c.Name; }

void Hands(TTableRun& run) {
  run.game.PlayerHand = PlayedAs({1, 3});
  run.game.ComputerHand = PlayedAs({2, 4});
}

void BothCardsOut(TTableRun& run) {
  Hands(run);
  run.table.Image1DblClick(TImage::Image2);
  while (run.table.Phase != phIdle) run.table.Timer1Timer();
}

class AutoPlayDecision : public ::testing::TestWithParam<TDecisionCase> {};

TEST_P(AutoPlayDecision, TakesTheCommandAClickWouldGiveOnceTheTableHasRested) {
  TTableRun run;
  GetParam().Ready(run);
  run.autoPlay.Start();
  for (int tick = 1; tick < TAutoPlay::RestTicks; ++tick) {
    EXPECT_FALSE(run.driver.Shot()) << "tick " << tick << " of the rest";
    EXPECT_EQ(run.driver.TakeCommand(), TAutoCommand::None) << "tick " << tick << " of the rest";
  }
  EXPECT_TRUE(run.driver.Shot());
  EXPECT_EQ(run.driver.TakeCommand(), GetParam().Command);
  EXPECT_EQ(run.driver.TakeCommand(), TAutoCommand::None) << "taken twice from one rest";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutoPlayDecision,
    ::testing::Values(TDecisionCase{"BeforeTheFirstDealItDeals", [](TTableRun&) {}, TAutoCommand::Deal},
                      TDecisionCase{"WithCardsInHandItPlaces", Hands, TAutoCommand::PlaceCard},
                      TDecisionCase{"WithBothCardsOutItFights", BothCardsOut, TAutoCommand::Duel},
                      // A dialog's ticks can leave the banner on after a duel:
                      // the flags say no cards are out, and a click on it
                      // would only play a fighting sound.
                      TDecisionCase{"UnderABannerLeftOnItPlaces",
                                    [](TTableRun& run) {
                                      Hands(run);
                                      run.table.View.Image12.Visible = true;
                                    },
                                    TAutoCommand::PlaceCard}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(AutoPlay, TakesNothingWhileCardsMoveABoxWaitsTheTableIsPausedOrItIsOff) {
  TTableRun run;
  Hands(run);
  for (int tick = 0; tick < 2 * TAutoPlay::RestTicks; ++tick) run.Shot();
  EXPECT_EQ(run.table.Phase, phIdle) << "off, it placed a card";

  run.autoPlay.Start();
  run.driver.Paused = true;
  for (int tick = 0; tick < 2 * TAutoPlay::RestTicks; ++tick) EXPECT_FALSE(run.driver.Shot());
  EXPECT_EQ(run.driver.TakeCommand(), TAutoCommand::None) << "paused";
  run.driver.Paused = false;

  run.table.Image1DblClick(TImage::Image2);
  for (int tick = 0; tick < 40; ++tick) {
    EXPECT_FALSE(run.driver.Shot());
    EXPECT_EQ(run.driver.TakeCommand(), TAutoCommand::None) << "cards moving, tick " << tick;
  }

  // A box's event loop runs the ticks: no command may start inside it.
  bool tookInBox = false;
  run.person.WhileWaiting = [&] {
    for (int tick = 0; tick < 3 * TAutoPlay::RestTicks; ++tick) {
      run.driver.Shot();
      tookInBox |= run.driver.TakeCommand() != TAutoCommand::None;
    }
  };
  run.playingPerson.ShowNotice("a notice");
  EXPECT_FALSE(tookInBox);
}

TEST(AutoPlay, NoticesCloseThemselvesAndTheLastQuestionTurnsItOffBeforeItIsAsked) {
  TTableRun run;
  run.game.ComputerHand = PlayedAs({2});
  run.game.PlayerWon = PlayedAs({5});
  run.autoPlay.Start();
  std::vector<std::pair<bool, int>> atEachBox;  // auto-play on, the box's lifetime
  run.person.WhileWaiting = [&] { atEachBox.emplace_back(run.autoPlay.On(), run.autoPlay.NoticeLifetimeMs()); };
  run.person.Answers = {false};

  // The player's empty hand takes up the won card; the computer's empty hand
  // and empty won pile end the game.
  run.table.Image1DblClick(TImage::Image2);
  run.game.ComputerHand.clear();
  run.table.Image1DblClick(TImage::Image2);
  const std::vector<std::string> expectedTexts = {std::string(PlayerTexts.EmptyHand),
                                                  "Tutaj były karty - zarobiłeś 1 punktów i grasz dalej.",
                                                  std::string(ComputerTexts.EmptyHand), std::string(ComputerTexts.Lost)};
  ASSERT_EQ(run.person.Shown, expectedTexts);
  const std::vector<std::pair<bool, int>> expected = {
      {true, TAutoPlay::NoticeMs}, {true, TAutoPlay::NoticeMs}, {true, TAutoPlay::NoticeMs}, {false, 0}};
  EXPECT_EQ(atEachBox, expected);
  EXPECT_TRUE(run.person.Ended);
  EXPECT_FALSE(run.autoPlay.On());
}

// A notice shown on the table waits inside a hand check, with the window
// open to clicks: a click that started a command there would run it in the
// midst of the one that asked.
TEST(AutoPlay, AClickOnTheDeckOrTheBannerDuringAutoPlayOnlyTurnsItOffAndAPausedOrWaitingTableTakesNone) {
  struct TCase {
    bool AutoPlay, Paused, BoxWaits, Takes, Deals;
  };
  for (const TCase& c : {TCase{false, false, false, true, true}, TCase{true, false, false, false, true},
                         TCase{false, true, false, false, true}, TCase{true, true, false, false, true},
                         TCase{false, false, true, false, false}, TCase{true, false, true, false, false}}) {
    TTableRun run;
    if (c.AutoPlay) run.autoPlay.Start();
    run.driver.Paused = c.Paused;
    if (c.BoxWaits) run.autoPlay.BoxOpened();
    const std::string name = "auto-play " + std::to_string(c.AutoPlay) + ", paused " + std::to_string(c.Paused) +
                             ", a box waits " + std::to_string(c.BoxWaits);
    EXPECT_EQ(run.driver.TakesClick(), c.Takes) << name;
    EXPECT_FALSE(run.autoPlay.On()) << name;
    EXPECT_EQ(run.driver.TakesDeal(), c.Deals) << name;
  }
}

// The pause holds a notice's time: it closes once it has stood its time out
// of the pause, however the pause came and went.
TEST(AutoPlay, ANoticeStandsItsTimeOutsideThePause) {
  struct TCase {
    const char* Name;
    bool PausedAtStart;
    std::vector<std::pair<std::uint64_t, bool>> Pauses;  // at ms, paused or not
    std::uint64_t ClosesAtMs;
  };
  const TCase cases[] = {
      {"never paused", false, {}, 1500},
      {"paused for a second in the middle", false, {{500, true}, {1500, false}}, 2500},
      {"shown paused, the pause ends later", true, {{700, false}}, 2200},
      {"paused twice, and P again while paused changes nothing", false,
       {{100, true}, {200, true}, {300, false}, {1000, true}, {1100, false}}, 1800},
      {"paused after its time was up", false, {{1600, true}}, 1500},
  };
  for (const TCase& c : cases) {
    const std::uint64_t start = 10'000;
    TNoticeTime time(1500, start, c.PausedAtStart);
    std::size_t next = 0;
    std::uint64_t closed = 0;
    for (std::uint64_t ms = 0; ms <= 5000 && !closed; ++ms) {
      for (; next < c.Pauses.size() && c.Pauses[next].first == ms; ++next)
        time.SetPaused(c.Pauses[next].second, start + ms);
      if (time.LeftMs(start + ms) == 0) closed = ms;
    }
    EXPECT_EQ(closed, c.ClosesAtMs) << c.Name;
  }
}

// Where each face-up card may lie once the table rests: under its deck, on
// its spot, or where a take leaves it. Anywhere else it stopped half-way.
bool AtAPlaceOfRest(const TPicture& card, std::initializer_list<std::pair<int, int>> places) {
  return std::find(places.begin(), places.end(), std::pair(card.Left, card.Top)) != places.end();
}

// Whole games from a deal to the lost question, at random paces, with
// auto-play turned off and on again at random moments. After every shot: one
// deck of 52 cards; at rest the banner shows exactly while both cards are out
// and no card has stopped half-way. Dialogs run ticks of their own.
TEST(AutoPlay, SeededGamesPlayToTheirEndKeepingOneDeckAndTheTableWhole) {
  int ended = 0;
  int duels = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    TTableRun run;
    run.person.Clock = [seed] { return seed * 1000; };
    run.person.WhileWaiting = [&] {
      for (int tick = 0; tick < 3; ++tick) run.Shot();
    };
    run.person.Answers = {false};
    run.autoPlay.Start();
    for (int shot = 0; shot < 400'000 && !run.person.Ended && run.Duels < 2000; ++shot) {
      if (std::uniform_int_distribution<int>(0, 999)(random) == 0)
        run.driver.Pace = static_cast<TPace>(std::uniform_int_distribution<int>(0, 2)(random));
      if (std::uniform_int_distribution<int>(0, 499)(random) == 0) run.autoPlay.Stop();
      if (!run.autoPlay.On() && run.table.Phase == phIdle) run.autoPlay.Start();
      run.Shot();

      std::uint64_t cards = 0;
      std::size_t count = 0;
      for (const TTalia* pile : {&run.game.PlayerHand, &run.game.ComputerHand, &run.game.PlayerTable,
                                 &run.game.ComputerTable, &run.game.PlayerWon, &run.game.ComputerWon})
        for (const TCard& card : *pile) {
          cards |= std::uint64_t{1} << card.Id;
          ++count;
        }
      if (run.person.Deals > 0) {
        ASSERT_TRUE(count == 52 && cards == (std::uint64_t{1} << 52) - 1) << "seed " << seed << ", shot " << shot;
      }
      ASSERT_LE(run.table.Step, 44);
      if (run.table.Phase != phIdle || run.person.Ended) continue;
      const TTableView& view = run.table.View;
      ASSERT_EQ(view.Image12.Visible, run.table.PlayerPlaced == 1 && run.table.ComputerPlaced == 1)
          << "seed " << seed << ", shot " << shot;
      ASSERT_TRUE(AtAPlaceOfRest(view.Image1, {{PlayerDeck.Left, PlayerDeck.Top}, {PlayerSpot.Left, PlayerSpot.Top},
                                               {-495, 945}, {1100, 990}}))
          << "seed " << seed << ": the player's card at rest at " << view.Image1.Left << ", " << view.Image1.Top;
      ASSERT_TRUE(AtAPlaceOfRest(view.Image4, {{ComputerDeck.Left, ComputerDeck.Top},
                                               {ComputerSpot.Left, ComputerSpot.Top}, {-345, 945}, {1250, 990}}))
          << "seed " << seed << ": the computer's card at rest at " << view.Image4.Left << ", " << view.Image4.Top;
    }
    ended += run.person.Ended;
    duels += run.Duels;
    if (run.person.Ended) {
      EXPECT_FALSE(run.autoPlay.On()) << "seed " << seed << ": on after the last question";
    }
  }
  EXPECT_GT(ended, 0);
  EXPECT_GT(duels, 0);
  std::cout << ended << " of 60 games ended, " << duels << " duels\n";
}

}  // namespace
