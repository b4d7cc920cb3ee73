// SPDX-License-Identifier: GPL-3.0-or-later
// The story of a game, followed as the shell follows it (after every command
// and tick, and inside every box of the hand checks), over games whose hands
// are laid out by hand: the record of each duel against the engine's piles,
// the figures, the lead, the games won and lost, the time played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/story/story.h"
#include "table/story/story_words.h"
#include "table_fixture.h"

namespace {

class Story : public TableTest {
 protected:
  Story() {
    person.WhileWaiting = [this] {
      Tick(3);
      Look();
    };
  }

  void Look() {
    now += 16;
    story.Follow(table, game, now, paused);
  }

  // A deal, then the hands laid out as the case wants them.
  void Deal(const std::vector<int>& player, const std::vector<int>& computer) {
    table.Button1Click(person.Clock);
    Look();
    game.PlayerHand = PlayedAs(player);
    game.ComputerHand = PlayedAs(computer);
    Look();
  }

  // The player's card, the computer's, then the duel and its motion. False
  // when the placement ended the game instead.
  bool PlayDuel() {
    table.Image1DblClick(TImage::Image2);
    Look();
    if (person.Ended) return false;
    for (int i = 0; i < 60 && !(table.Phase == phIdle && table.View.Image12.Visible); ++i) {
      table.Timer1Timer();
      Look();
    }
    table.Button2Click();
    Look();
    EXPECT_EQ(story.Duels().back(), Record(table.LastOutcome())) << "right after the duel";
    while (table.Phase != phIdle) {
      table.Timer1Timer();
      Look();
    }
    EXPECT_EQ(story.Duels().back(), Record(table.LastOutcome())) << "once its cards are at rest";
    return true;
  }

  // The duel's record as the engine's piles give it.
  TDuelRecord Record(TSide outcome) const {
    return {static_cast<std::uint8_t>(game.PlayerHand.size() + game.PlayerWon.size()),
            static_cast<std::uint8_t>(game.ComputerHand.size() + game.ComputerWon.size()), outcome};
  }

  TStory story;
  std::uint64_t now = 1000;
  bool paused = false;
};

struct TGameCase {
  const char* Name;
  std::vector<int> Player;  // the cards in the order each side plays them
  std::vector<int> Computer;
  std::string Outcomes;  // P, C or T (a tie) for each duel
  std::vector<std::pair<int, int>> Counts;  // each side's cards after each duel
  TGameFigures Figures;
  std::string Summary;  // after the last duel, or once the game has ended
};

// Rank is Id mod 13, 0 read as 13: Id 12 is a queen, Id 1 an ace that ranks
// lowest, Ids 5 and 18 the two fives of a tie.
const TGameCase Cases[] = {
    {"no war: three wins, then two losses",
     {12, 11, 10, 1, 2},
     {3, 4, 5, 6, 7},
     "PPPCC",
     {{6, 4}, {7, 3}, {8, 2}, {7, 3}, {6, 4}},
     {0, 0, 3, 2, TSide::Tie},
     "Pojedynek 5: Ty 6 kart, komputer 4; prowadzisz od pojedynku 1"},
    {"a war of depth 3 inside the player's run",
     {11, 10, 5, 40, 6, 41, 7, 42, 12},
     {2, 1, 18, 27, 19, 28, 20, 29, 3},
     "PPTTTP",
     {{10, 8}, {11, 7}, {9, 5}, {7, 3}, {5, 1}, {18, 0}},
     {1, 3, 3, 0, TSide::Tie},
     "Pojedynek 6: Ty 18 kart, komputer 0; prowadzisz od pojedynku 1"},
    {"refills on both sides, then the computer's finds nothing",
     {12, 1, 2},
     {11, 3, 4},
     "PCCPPPP",
     {{4, 2}, {3, 3}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 0}},
     {0, 0, 4, 2, TSide::Player},
     "Pojedynek 7: Ty 6 kart, komputer 0; wygrałeś tę grę"},
};

TEST_F(Story, RecordsEachDuelAndTheFiguresOfHandPlayedGames) {
  for (const TGameCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    Deal(c.Player, c.Computer);
    person.Answers = {false};
    while (PlayDuel()) {
      if (story.Duels().size() == c.Outcomes.size() && c.Figures.Winner == TSide::Tie) break;
    }
    std::string outcomes;
    std::vector<std::pair<int, int>> counts;
    for (const TDuelRecord& duel : story.Duels()) {
      outcomes += duel.Outcome == TSide::Player ? 'P' : duel.Outcome == TSide::Computer ? 'C' : 'T';
      counts.emplace_back(duel.Player, duel.Computer);
    }
    EXPECT_EQ(outcomes, c.Outcomes);
    EXPECT_EQ(counts, c.Counts);
    EXPECT_EQ(story.Start().Player, c.Player.size()) << "the chart's line starts at the hands laid out";
    EXPECT_EQ(story.Start().Computer, c.Computer.size());
    EXPECT_EQ(story.Figures(), c.Figures);
    EXPECT_EQ(SummaryWords(story), c.Summary);
    person.Ended = false;
    person.Answers.clear();
  }
  // Only the last game was played to its end.
  EXPECT_EQ(story.Sitting().Won, 1u);
  EXPECT_EQ(story.Sitting().Lost, 0u);
}

TEST_F(Story, TheSummaryTellsWhoLeadsSinceWhichDuel) {
  EXPECT_EQ(SummaryWords(story), "Karty nie zostały jeszcze rozdane");
  Deal({12, 1, 2}, {11, 3, 4});
  EXPECT_EQ(SummaryWords(story), "Nowa gra: Ty 3 karty, komputer 3; remis");
  const char* const after[] = {
      "Pojedynek 1: Ty 4 karty, komputer 2; prowadzisz od pojedynku 1",
      "Pojedynek 2: Ty 3 karty, komputer 3; remis",
      "Pojedynek 3: Ty 2 karty, komputer 4; prowadzi komputer od pojedynku 3",
      "Pojedynek 4: Ty 3 karty, komputer 3; remis",
      "Pojedynek 5: Ty 4 karty, komputer 2; prowadzisz od pojedynku 5",
      "Pojedynek 6: Ty 5 kart, komputer 1; prowadzisz od pojedynku 5",
  };
  for (const char* words : after) {
    ASSERT_TRUE(PlayDuel());
    EXPECT_EQ(SummaryWords(story), words);
  }
}

TEST_F(Story, CountsTheGamesOfTheSittingAndTimesEachGame) {
  // Lost: the player's two cards go to the computer; "Tak" deals again.
  Deal({1, 2}, {3, 4});
  ASSERT_TRUE(PlayDuel());
  ASSERT_TRUE(PlayDuel());
  person.Answers = {true};
  const std::uint64_t deals = table.Deals();
  table.Image1DblClick(TImage::Image2);
  Look();
  ASSERT_EQ(table.Deals(), deals + 1) << "the answer dealt again";
  EXPECT_EQ(story.Sitting().Lost, 1u);
  EXPECT_TRUE(story.Duels().empty()) << "the new game has no duels yet";
  EXPECT_EQ(story.Figures(), TGameFigures{});
  EXPECT_EQ(story.PlayedMs(now), 0u) << "the new game's clock starts at its deal";

  // Won, and timed from the deal to the end, a minute's pause left out.
  table.Button1Click(person.Clock);
  Look();
  const std::uint64_t dealt = now;
  game.PlayerHand = PlayedAs({12, 11});
  game.ComputerHand = PlayedAs({1, 2});
  ASSERT_TRUE(PlayDuel());
  paused = true;
  Look();
  const std::uint64_t pausedAt = now;
  now += 60'000;
  paused = false;
  Look();
  const std::uint64_t goesOn = now;
  ASSERT_TRUE(PlayDuel());
  person.Answers = {false};
  const std::uint64_t lastLook = now;
  EXPECT_FALSE(PlayDuel()) << "the computer has no card left";
  EXPECT_EQ(story.Figures().Winner, TSide::Player);
  EXPECT_EQ(story.Sitting().Won, 1u);
  EXPECT_EQ(story.Sitting().Lost, 1u);
  // The end is seen in the third box after the last duel: the player's
  // empty hand and refill come first, then the computer's empty hand.
  const std::uint64_t ended = lastLook + 3 * 16;
  EXPECT_EQ(story.PlayedMs(now + 5000), (ended - dealt) - (goesOn - pausedAt));
}

TEST_F(Story, TellsTheRoundOfAGameThatGoesRoundAndWhenNoneIsLookedFor) {
  const auto loopFigure = [this] {
    const std::vector<TFigure> figures = GameFigures(story, now);
    EXPECT_NE(FiguresWords(figures).find(std::string(figures.back().Name) + ": " + figures.back().Value), std::string::npos)
        << "what a screen reader reads of the chart";
    return std::string(figures.back().Name) + ": " + figures.back().Value;
  };
  // K 5 against 3 7: the fifth duel is the first again.
  Deal({0, 5}, {3, 7});
  EXPECT_EQ(loopFigure(), "Pętla: nie znaleziono");
  for (int duel = 0; duel < 4; ++duel) ASSERT_TRUE(PlayDuel());
  EXPECT_FALSE(story.Loop());
  ASSERT_TRUE(PlayDuel());
  EXPECT_EQ(story.Loop(), (TLoop{2, 4}));
  EXPECT_EQ(loopFigure(), "Pętla: od pojedynku 2 wszystko powtarza się co 4 pojedynki");
  table.ShuffleWon(true, [] { return 1u; });
  Look();
  EXPECT_EQ(loopFigure(), "Pętla: nie szukam, bo zebrane karty są tasowane");
  EXPECT_FALSE(story.Loop()) << "a repeat proves nothing now";
}

TEST(Stretches, EachSidesFewestAndMostCardsAndTheWarsOfEveryDuelInOrder) {
  const std::vector<TDuelRecord> duels = {{26, 26, TSide::Player}, {27, 25, TSide::Tie},  {25, 23, TSide::Computer},
                                          {30, 22, TSide::Player}, {31, 21, TSide::Player}, {29, 23, TSide::Computer},
                                          {28, 24, TSide::Computer}};
  EXPECT_EQ(Stretches(duels, 3), (std::vector<TStretch>{{26, 27, 25, 26, true}, {25, 30, 22, 23, false},
                                                        {28, 31, 21, 24, false}}));
  EXPECT_EQ(Stretches(duels, 1), (std::vector<TStretch>{{25, 31, 21, 26, true}}));
  EXPECT_EQ(Stretches(duels, 10).size(), duels.size()) << "no stretch without a duel";
}

TEST(StoryWords, FiguresAndTime) {
  const struct {
    std::uint64_t Ms;
    const char* Words;
  } times[] = {{0, "0:00"}, {59'999, "0:59"}, {61'000, "1:01"}, {3'599'000, "59:59"}, {3'725'000, "1:02:05"}};
  for (const auto& t : times) EXPECT_EQ(PlayedWords(t.Ms), t.Words) << t.Ms;
  EXPECT_EQ(FiguresWords({{"Wojny", "2"}, {"Czas gry", "1:01"}}), "Wojny: 2. Czas gry: 1:01.");
}

}  // namespace
