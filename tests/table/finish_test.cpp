// SPDX-License-Identifier: GPL-3.0-or-later
// "Dokończ grę" against the same deals played by clicks and ticks: the same
// piles, scores, refills and story, ended by the question of the game's end
// or of its loop; from any moment of a game; auto-play stopping at a loop;
// the finish's work running out without calling a loop; the house rule.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/texts.h"
#include "table/loop_words.h"
#include "table/story/story.h"
#include "table_fixture.h"
#include "table_run.h"

namespace {

constexpr std::uint32_t EndsAfter40Duels = 3'480'000;      // the deal of 00:58:00
constexpr std::uint32_t GoesRoundAfter3933 = 43'200'000;  // the deal of 12:00:00

// The table as the shell has it: the ticks run inside every box, and the
// story follows after every call, every tick and each step of a finish.
struct TFollowed : TTableRun {
  TFollowed() {
    person.WhileWaiting = [this] {
      Lifetimes.push_back(autoPlay.NoticeLifetimeMs());
      for (int i = 0; i < 3; ++i) {
        table.Timer1Timer();
        Look();
      }
    };
    table.FinishStep = [this] { Look(); };
  }

  void Look() { story.Follow(table, game, ++now, driver.Paused); }

  // A shot of the timer and auto-play's command, each followed.
  void Shot() {
    const bool due = driver.Shot();
    Look();
    if (!due) return;
    Run(driver.TakeCommand());
    Look();
  }

  void Deal(std::uint32_t clock) {
    person.Clock = [clock] { return clock; };
    person.ClickDealButton();
    Look();
  }

  void Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      table.Timer1Timer();
      Look();
    }
  }

  // Both cards placed by a click and carried out by the ticks; false when
  // the placement's checks ended the game.
  bool PlaceBoth() {
    const std::uint64_t deals = table.Deals();
    table.Image1DblClick(TImage::Image2);
    Look();
    for (int i = 0; i < 60 && !(table.Phase == phIdle && table.PlayerPlaced && table.ComputerPlaced); ++i) Tick(1);
    return !person.Ended && table.Deals() == deals;
  }

  // One duel as the player plays it, to the end of its motion.
  bool ClickDuel() {
    if (!PlaceBoth()) return false;
    const std::uint64_t deals = table.Deals();
    table.Button2Click();
    Look();
    while (table.Phase != phIdle) Tick(1);
    return !person.Ended && table.Deals() == deals;
  }

  // By clicks, to the game's end or the duel that proves it goes round.
  void ClickToTheEnd() {
    while (!table.Loop() && ClickDuel()) {
    }
  }

  TStory story;
  std::uint64_t now = 0;
  std::vector<int> Lifetimes;  // of each box, as auto-play would close it
};

void ExpectSameGame(const TFollowed& finished, const TFollowed& clicked) {
  for (const auto pile : {&TGame::PlayerHand, &TGame::ComputerHand, &TGame::PlayerWon, &TGame::ComputerWon,
                          &TGame::PlayerTable, &TGame::ComputerTable})
    EXPECT_EQ(finished.game.*pile, clicked.game.*pile);
  EXPECT_EQ(finished.game.PlayerScore, clicked.game.PlayerScore);
  EXPECT_EQ(finished.game.ComputerScore, clicked.game.ComputerScore);
  EXPECT_EQ(finished.table.GameDuels(), clicked.table.GameDuels());
  EXPECT_EQ(finished.table.Loop(), clicked.table.Loop());
  EXPECT_EQ(finished.story.Duels(), clicked.story.Duels());
  EXPECT_EQ(finished.story.Figures(), clicked.story.Figures());
  EXPECT_EQ(finished.story.Sitting().Won, clicked.story.Sitting().Won);
  EXPECT_EQ(finished.story.Sitting().Lost, clicked.story.Sitting().Lost);
  EXPECT_EQ(finished.story.Loop(), clicked.story.Loop());
}

void ExpectAtRest(const TTable& table) {
  EXPECT_EQ(table.Phase, phIdle);
  EXPECT_EQ(table.PlayerPlaced, 0);
  EXPECT_EQ(table.ComputerPlaced, 0);
  EXPECT_EQ(table.View, TTableView{});
}

struct TSameCase {
  const char* Name;
  std::function<void(TFollowed&)> Deal;
};

TEST(Finish, LeavesWhatClicksLeaveAndEndsInTheEndsOwnQuestion) {
  const TSameCase cases[] = {
      {"a deal that ends", [](TFollowed& run) { run.Deal(EndsAfter40Duels); }},
      {"a deal that goes round", [](TFollowed& run) { run.Deal(GoesRoundAfter3933); }},
      // 5 against 5 with the player's last card: the war's checks take up
      // its won pile, then the ace loses all to the computer's 3.
      {"a war at a refill",
       [](TFollowed& run) {
         run.Deal(EndsAfter40Duels);
         run.game.PlayerHand = PlayedAs({5});
         run.game.PlayerWon = PlayedAs({12, 1});
         run.game.ComputerHand = PlayedAs({18, 4, 3});
         run.Look();
       }},
  };
  for (const TSameCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFollowed clicked;
    c.Deal(clicked);
    clicked.person.Answers = {false};
    clicked.ClickToTheEnd();

    TFollowed finished;
    c.Deal(finished);
    finished.person.Answers = {false};
    const TFinished result = finished.driver.Finish();
    ExpectSameGame(finished, clicked);
    EXPECT_EQ(result.Duels, clicked.table.GameDuels());
    EXPECT_EQ(result.Player.Count + result.Computer.Count, clicked.person.Scores.size()) << "refills";
    EXPECT_EQ(result.Player.Points, clicked.game.PlayerScore);
    EXPECT_EQ(result.Computer.Points, clicked.game.ComputerScore);
    ExpectAtRest(finished.table);

    // The refills summed up in one notice, then the end as the game has it.
    std::vector<std::string> shown{FinishedWords(result.Duels, result.Player, result.Computer)};
    if (clicked.table.Loop()) {
      EXPECT_EQ(result.End, TFinishEnd::Loop);
      shown.push_back(LoopQuestion(*clicked.table.Loop()));
    } else {
      EXPECT_EQ(result.End, TFinishEnd::GameOver);
      const TSideTexts& loser = clicked.table.Losses(TSide::Player) ? PlayerTexts : ComputerTexts;
      shown.insert(shown.end(), {std::string(loser.EmptyHand), std::string(loser.Lost)});
    }
    EXPECT_EQ(finished.person.Shown, shown);
    EXPECT_TRUE(finished.person.Ended == clicked.person.Ended);
  }
}

struct TMomentCase {
  const char* Name;
  std::function<void(TFollowed&)> Ready;
};

TEST(Finish, FromAnyMomentOfAGameItEndsWhereTheGameFromItsDealEnds) {
  TFollowed reference;
  reference.Deal(GoesRoundAfter3933);
  reference.person.Answers = {false};
  ASSERT_EQ(reference.driver.Finish().End, TFinishEnd::Loop);
  ASSERT_EQ(reference.table.Loop()->ProvenAt(), 3933u);

  const auto played = [](TFollowed& run, int duels) {
    run.Deal(GoesRoundAfter3933);
    for (int i = 0; i < duels; ++i) ASSERT_TRUE(run.ClickDuel());
  };
  const auto inAWar = [played](TFollowed& run) {
    played(run, 0);
    do {
      ASSERT_TRUE(run.PlaceBoth());
      run.table.Button2Click();
      run.Look();
      if (run.table.Phase != phWarOut) while (run.table.Phase != phIdle) run.Tick(1);
    } while (run.table.Phase != phWarOut);
    run.Tick(5);
    ASSERT_FALSE(run.game.PlayerTable.empty());
  };
  const TMomentCase cases[] = {
      {"before any deal", [](TFollowed& run) { run.person.Clock = [] { return GoesRoundAfter3933; }; }},
      {"a card on its way to the table",
       [played](TFollowed& run) {
         played(run, 30);
         run.table.Image1DblClick(TImage::Image2);
         run.Tick(5);
       }},
      {"the banner up",
       [played](TFollowed& run) {
         played(run, 30);
         ASSERT_TRUE(run.PlaceBoth());
       }},
      {"in a war", inAWar},
      {"paused in a war",
       [inAWar](TFollowed& run) {
         inAWar(run);
         run.driver.Paused = true;
       }},
      {"during auto-play",
       [played](TFollowed& run) {
         played(run, 0);
         run.autoPlay.Start();
         while (run.Duels < 20 || run.table.Phase == phIdle) run.Shot();
       }},
      // D in the midst of a hand check waiting on its notice: the finish
      // comes once the command under it is over.
      {"while a notice of auto-play waits",
       [played](TFollowed& run) {
         played(run, 0);
         const auto wait = run.person.WhileWaiting;
         bool asked = false;
         run.person.WhileWaiting = [&run, &asked, wait] {
           if (!asked) {
             EXPECT_FALSE(run.driver.TakesFinish()) << "a finish in the midst of a hand check";
           }
           asked = true;
           wait();
         };
         run.autoPlay.Start();
         while (!asked) run.Shot();
         EXPECT_FALSE(run.autoPlay.On());
         EXPECT_TRUE(run.driver.FinishDue());
         EXPECT_FALSE(run.driver.FinishDue()) << "due twice";
         run.person.WhileWaiting = wait;
       }},
  };
  for (const TMomentCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFollowed run;
    c.Ready(run);
    run.person.Answers = {false};
    run.Lifetimes.clear();
    EXPECT_EQ(run.driver.Finish().End, TFinishEnd::Loop);
    EXPECT_EQ(run.Lifetimes, std::vector<int>(run.Lifetimes.size(), 0)) << "a box of the finish closed itself";
    for (const auto pile : {&TGame::PlayerHand, &TGame::ComputerHand, &TGame::PlayerWon, &TGame::ComputerWon})
      EXPECT_EQ(run.game.*pile, reference.game.*pile);
    EXPECT_EQ(run.game.PlayerScore, reference.game.PlayerScore);
    EXPECT_EQ(run.game.ComputerScore, reference.game.ComputerScore);
    EXPECT_EQ(run.table.Loop(), reference.table.Loop());
    EXPECT_EQ(run.story.Duels(), reference.story.Duels()) << "every duel in the story";
    EXPECT_EQ(run.table.Deals(), 1u);
    EXPECT_FALSE(run.autoPlay.On());
    ExpectAtRest(run.table);
    EXPECT_EQ(run.person.Shown.back(), LoopQuestion(*reference.table.Loop()));
  }
}

TEST(Finish, ItsWorkDoneItAsksToDealAgainAndCallsNoLoopThenGoesOnWhereItStopped) {
  TFollowed run;
  run.Deal(GoesRoundAfter3933);
  run.person.Answers = {false, false};
  const TFinished first = run.driver.Finish(100);
  EXPECT_EQ(first.End, TFinishEnd::Unfinished);
  EXPECT_EQ(run.table.GameDuels(), 100u);
  EXPECT_FALSE(run.table.Loop()) << "a loop not proven";
  EXPECT_EQ(run.person.Shown, (std::vector<std::string>{FinishedWords(100, first.Player, first.Computer),
                                                         UnfinishedQuestion(100)}));
  EXPECT_EQ(run.driver.Finish().End, TFinishEnd::Loop);
  EXPECT_EQ(run.table.Loop()->ProvenAt(), 3933u);

  // Tak deals as "Rozdaj" does; the scores stay.
  run.person.Answers = {true};
  const std::uint64_t score = run.game.PlayerScore;
  EXPECT_EQ(run.driver.Finish().Duels, 0u) << "a game known to go round has nothing left to play";
  EXPECT_EQ(run.table.Deals(), 2u);
  EXPECT_EQ(run.game.PlayerScore, score);
  EXPECT_FALSE(run.table.Loop());
}

TEST(Finish, AutoPlayStopsAtTheLoopAndAsksOnceAGame) {
  struct TAnswerCase {
    bool Yes;
    bool PlaysOn;
  };
  for (const TAnswerCase c : {TAnswerCase{false, true}, TAnswerCase{true, false}}) {
    SCOPED_TRACE(c.Yes ? "Tak" : "Nie");
    TFollowed run;
    run.Deal(EndsAfter40Duels);
    run.game.PlayerHand = PlayedAs({0, 5});
    run.game.ComputerHand = PlayedAs({3, 7});
    run.person.Answers = {c.Yes};
    run.autoPlay.Start();
    const std::string question = LoopQuestion(TLoop{2, 4});
    while (run.person.Shown.empty() || run.person.Shown.back() != question) run.Shot();
    EXPECT_EQ(run.Duels, 5) << "asked at the first repeat";
    EXPECT_EQ(run.autoPlay.On(), c.PlaysOn);
    EXPECT_EQ(run.table.Deals(), c.Yes ? 2u : 1u);
    EXPECT_EQ(run.table.Loop(), c.Yes ? std::nullopt : std::optional<TLoop>(TLoop{2, 4}));
    // Playing on, it is not asked again in this game.
    for (int shots = 0; shots < 3000; ++shots) run.Shot();
    EXPECT_EQ(std::count(run.person.Shown.begin(), run.person.Shown.end(), question), 1);
    if (c.PlaysOn) {
      EXPECT_GT(run.Duels, 20);
    }
  }
}

TEST(Finish, WithTheWonCardsShuffledNoRepeatIsTakenForALoopAndTheGameEnds) {
  TFollowed run;
  run.Deal(GoesRoundAfter3933);
  run.table.ShuffleWon(true, [] { return 7u; });
  run.Look();
  run.person.Answers = {false};
  EXPECT_EQ(run.driver.Finish().End, TFinishEnd::GameOver);
  EXPECT_FALSE(run.table.Loop());
  EXPECT_TRUE(run.story.ShufflesWon());

  // The rule on and off before any refill: the same forced game, known again.
  TFollowed again;
  again.Deal(GoesRoundAfter3933);
  again.table.ShuffleWon(true, [] { return 7u; });
  again.table.ShuffleWon(false, [] { return 7u; });
  again.person.Answers = {false};
  EXPECT_EQ(again.driver.Finish().End, TFinishEnd::Loop);
  EXPECT_EQ(again.table.Loop()->ProvenAt(), 3933u);
}

}  // namespace
