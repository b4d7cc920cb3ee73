// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the table, followed after every command and
// tick as the shell follows it: each piece of news once, as the screen shows
// it, full the first time and short after; and what the controls read.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "table/card_picture.h"
#include "table/table_news.h"
#include "table_fixture.h"

namespace {

class TableNews : public TableTest {
 protected:
  void Listen() {
    const TNews said = news.Follow(table, game);
    for (const std::string& piece : {said.Play, said.Outcome})
      if (!piece.empty()) heard.push_back(piece);
  }
  // The player's card, the computer's, the banner.
  void Place() {
    table.Image1DblClick(TImage::Image2);
    Listen();
    for (int i = 0; i < 42; ++i) {
      table.Timer1Timer();
      Listen();
    }
  }
  // Then the duel and its motion.
  void PlayDuel() {
    Place();
    ASSERT_TRUE(table.View.Image12.Visible);
    table.Button2Click();
    Listen();
    while (table.Phase != phIdle) {
      table.Timer1Timer();
      Listen();
    }
  }

  TTableNews news;
  std::vector<std::string> heard;
};

struct TNewsCase {
  const char* Name;
  std::vector<int> Player;  // the hands in the order they are played
  std::vector<int> Computer;
  std::vector<int> PlayerWon;
  int Duels;
  std::vector<std::string> Heard;
};
void PrintTo(const TNewsCase& c, std::ostream* os) { *os << c.Name; }

class TableNewsCases : public TableNews, public ::testing::WithParamInterface<TNewsCase> {};

TEST_P(TableNewsCases, EachDuelIsToldOnceWithItsCardsAndItsOutcome) {
  const TNewsCase& c = GetParam();
  game.PlayerHand = PlayedAs(c.Player);
  game.ComputerHand = PlayedAs(c.Computer);
  for (int id : c.PlayerWon) game.PlayerWon.push_back(Card(id));
  Listen();
  person.WhileWaiting = [this] { Listen(); };
  for (int duel = 0; duel < c.Duels; ++duel) PlayDuel();
  EXPECT_EQ(heard, c.Heard);
}

// Card 12 is the king of hearts, 11 the queen, 3 the four, 5 the six; 18 the
// six of spades, 20 the eight of spades. A side counts its hand and won pile.
INSTANTIATE_TEST_SUITE_P(
    Table, TableNewsCases,
    ::testing::Values(
        TNewsCase{"Won", {12, 20, 21}, {3, 30, 31}, {}, 1,
                  {"Ty: król kier, komputer: czwórka kier. Pojedynek czeka.", "Wygrywasz. Masz 4 karty, komputer 2."}},
        TNewsCase{"Lost", {3, 30, 31}, {12, 20, 21}, {}, 1,
                  {"Ty: czwórka kier, komputer: król kier. Pojedynek czeka.", "Przegrywasz. Masz 2 karty, komputer 4."}},
        TNewsCase{"War", {5, 27, 12}, {18, 41, 11}, {}, 1,
                  {"Ty: szóstka kier, komputer: szóstka pik. Pojedynek czeka.", "Wojna!"}},
        // The cards of the war go to the winner with the last two.
        TNewsCase{"WarWon", {5, 27, 12, 40}, {18, 41, 11, 42}, {}, 2,
                  {"Ty: szóstka kier, komputer: szóstka pik. Pojedynek czeka.", "Wojna!",
                   "Król kontra dama.", "Wygrywasz wojnę. Masz 7 kart, komputer 1."}},
        TNewsCase{"WarLost", {5, 27, 11}, {18, 41, 12}, {}, 2,
                  {"Ty: szóstka kier, komputer: szóstka pik. Pojedynek czeka.", "Wojna!",
                   "Dama kontra król.", "Przegrywasz wojnę. Masz 0 kart, komputer 6."}},
        // The empty hand takes up its won pile between the duels; the counts
        // stay whole across it, and the second duel is told short.
        TNewsCase{"Refill", {12}, {3, 30, 31}, {20, 21}, 2,
                  {"Ty: król kier, komputer: czwórka kier. Pojedynek czeka.", "Wygrywasz. Masz 4 karty, komputer 2.",
                   "Ósemka kontra piątka.", "Wygrywasz, 5 do 1."}}),
    [](const auto& test) { return std::string(test.param.Name); });

// A face that cannot be read leaves its picture as it was, showing no card
// or the last duel's, and an error box over the table: the cards are told
// with the outcome of their duel instead, the cards that really fought.
struct TBrokenCase {
  const char* Name;
  bool SecondDuel;  // the first duel is played whole before
  TImage Broken;    // whose picture fails
  std::string Heard;
};
void PrintTo(const TBrokenCase& c, std::ostream* os) { *os << c.Name; }

class BrokenPlacementNews : public TableNews, public ::testing::WithParamInterface<TBrokenCase> {};

TEST_P(BrokenPlacementNews, IsToldWithItsOutcome) {
  const TBrokenCase& c = GetParam();
  game.PlayerHand = PlayedAs({12, 20, 21});
  game.ComputerHand = PlayedAs({3, 30, 31});
  Listen();
  if (c.SecondDuel) PlayDuel();
  const std::size_t before = heard.size();
  const int id = c.Broken == TImage::Image1 ? (c.SecondDuel ? 20 : 12) : (c.SecondDuel ? 30 : 3);
  pictures.Failing = {CardPath(CardPictureName(static_cast<std::uint8_t>(id)))};
  // The error leaves the command, or the tick, where it was: the motion ends
  // at its next tick and play goes on.
  const auto step = [this](const std::function<void()>& command) {
    try {
      command();
    } catch (const std::runtime_error&) {
    }
    Listen();
  };
  step([this] { table.Image1DblClick(TImage::Image2); });
  for (int tick = 0; tick < 60 && !table.View.Image12.Visible; ++tick) step([this] { table.Timer1Timer(); });
  ASSERT_TRUE(table.View.Image12.Visible);
  EXPECT_EQ(heard.size(), before) << "told as the pictures show: " << heard.back();
  table.Button2Click();
  Listen();
  ASSERT_EQ(heard.size(), before + 1);
  EXPECT_EQ(heard.back(), c.Heard);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenPlacementNews,
    ::testing::Values(
        TBrokenCase{"ThePlayersFirstCard", false, TImage::Image1, "Król kontra czwórka. Wygrywasz. Masz 4 karty, komputer 2."},
        TBrokenCase{"TheComputersFirstCard", false, TImage::Image4, "Król kontra czwórka. Wygrywasz. Masz 4 karty, komputer 2."},
        TBrokenCase{"ThePlayersNextCardOverTheLastOnesPicture", true, TImage::Image1,
                    "Ósemka kontra piątka. Wygrywasz, 5 do 1."}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(TableNews, TheDealIsToldAndTheSameCardsPlacedAgainAreToldAgain) {
  table.Button1Click(person.Clock);
  Listen();
  EXPECT_EQ(heard, std::vector<std::string>{"Nowe rozdanie: po 26 kart."});
  Place();
  ASSERT_EQ(heard.size(), 2u);
  // A press on the deck with both cards out places them again: news again.
  Place();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NE(heard[2].find(" kontra "), std::string::npos) << heard[2];
  // Ticks that change nothing tell nothing.
  Tick(10);
  Listen();
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(TableNews, TheControlsReadTheCardsOnTheTableTheLastOutcomeAndTheCounts) {
  game.PlayerHand = PlayedAs({12, 20, 21});
  game.ComputerHand = PlayedAs({3, 30, 31});
  game.PlayerScore = 7;
  Listen();
  TTableReading read = news.Read(table, game);
  EXPECT_EQ(read.PlayerCard, "Twoja karta") << "under the deck";
  EXPECT_EQ(read.ComputerDeck, "Talia komputera: 3 karty, wygrane: 0");
  EXPECT_EQ(DeckReading(game, TSide::Player), "Twoja talia: 3 karty, wygrane: 0");
  EXPECT_EQ(read.PlayerScore, "Punkty gracza: 7");
  EXPECT_EQ(read.ComputerScore, "Punkty komputera: 0");
  EXPECT_EQ(read.PlayerDeck, "Masz 3 karty, komputer 3.");

  PlayDuel();
  // The duel has been fought; the take motion carried the cards off the table.
  read = news.Read(table, game);
  EXPECT_EQ(read.Outcome, "Wynik pojedynku: Wygrywasz. Masz 4 karty, komputer 2.");
  EXPECT_EQ(read.PlayerDeck, "Wygrywasz. Masz 4 karty, komputer 2.") << "as told";
  EXPECT_EQ(read.PlayerCard, "Twoja karta") << "flown off the table";
  // A deck tells its hand and its won pile apart.
  EXPECT_EQ(read.ComputerDeck, "Talia komputera: 2 karty, wygrane: 0");
  EXPECT_EQ(DeckReading(game, TSide::Player), "Twoja talia: 2 karty, wygrane: 2");

  Place();
  read = news.Read(table, game);
  EXPECT_EQ(read.Outcome, "Wynik pojedynku") << "the last outcome lasts until the next placement";
  EXPECT_EQ(read.PlayerDeck, "Masz 4 karty, komputer 2.");
  EXPECT_EQ(read.PlayerCard, "Twoja karta: ósemka pik");
  EXPECT_EQ(read.ComputerCard, "Karta komputera: piątka kier");
}

}  // namespace
