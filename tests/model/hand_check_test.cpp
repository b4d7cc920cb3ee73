// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "cards.h"
#include "model/deal.h"
#include "model/hand_check.h"
#include "model/texts.h"

namespace {

// Answers the questions from a script and records everything shown, in order.
class TScriptedPerson : public TPerson {
 public:
  // The reference ties the script to the game under test: the game must outlive the person, and a
  // deal clicked here changes the same piles the test inspects afterwards.
  explicit TScriptedPerson(TGame& game) : Game(game) {}
  void ShowNotice(const std::string& text) override { Events.push_back("notice " + text); }
  bool AskYesNo(const std::string& text) override {
    Events.push_back("ask " + text);
    // Each question uses up one queued answer, so a test must fill Answers for the questions it
    // expects: front() on an empty deque is undefined behaviour.
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  void ClickDealButton() override {
    Events.push_back("deal");
    // A constant stands in for the clock, so the deal takes nothing from the time of the run.
    Deal(Game, [] { return 42u; });
  }
  void EndProgram() override { Events.push_back("end"); }
  void ShowScore(TSide side, std::uint64_t score) override {
    // What is recorded is the new total, not the gain: 10 points and a refill of three cards give
    // "w1 13".
    Events.push_back((side == TSide::Player ? "w1 " : "w2 ") + std::to_string(score));
  }
  TGame& Game;
  std::deque<bool> Answers;
  std::vector<std::string> Events;
};

std::string Notice(std::string_view text) { return "notice " + std::string(text); }
std::string Ask(std::string_view text) { return "ask " + std::string(text); }

using Events = std::vector<std::string>;

}  // namespace

TEST(HandCheck, AHandWithCardsShowsNothingAndChangesNothing) {
  TGame game;
  game.PlayerHand = PileOf({1});
  game.ComputerHand = PileOf({2});
  // A won pile that is not empty shows that a hand with cards is reason enough to take nothing up
  // and score nothing.
  game.PlayerWon = PileOf({3});
  TScriptedPerson person(game);
  CheckPlayerHand(game, person);
  CheckComputerHand(game, person);
  EXPECT_TRUE(person.Events.empty());
  EXPECT_EQ(game.PlayerHand.size(), 1u);
}

TEST(HandCheck, BothRefillsComePlayerFirstEachScoringItsOwnCardsAfterTheNotice) {
  TGame game;
  game.PlayerWon = PileOf({1, 2, 3});
  game.ComputerWon = PileOf({4, 5});
  // Starting from 10 tells adding from overwriting: 10 + 3 must give 13, while the computer's two
  // cards give 2.
  game.PlayerScore = 10;
  TScriptedPerson person(game);
  CheckPlayerHand(game, person);
  CheckComputerHand(game, person);
  // One list holds the events of both checks, so the comparison fixes their order across the two
  // sides as well as their wording.
  EXPECT_EQ(person.Events, (Events{
                               Notice(PlayerTexts.EmptyHand),
                               Notice("Tutaj były karty - zarobiłeś 3 punktów i grasz dalej."),
                               "w1 13",
                               Notice(ComputerTexts.EmptyHand),
                               Notice("Tutaj były karty - komputer zarobił 2 punktów i gra dalej."),
                               "w2 2",
                           }));
  // With no shuffle passed, the won cards come into the hand in the order they lay.
  EXPECT_EQ(IdsOf(game.PlayerHand), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(game.PlayerWon.empty());
  EXPECT_EQ(game.PlayerScore, 13u);
  EXPECT_EQ(game.ComputerScore, 2u);
}

TEST(HandCheck, ARefillOfMoreThan52AddsExactlyThatMany) {
  TGame game;
  // The remainder keeps the argument within 0 to 51; cards 52 to 81 of the loop repeat 0 to 29,
  // which makes a pile larger than one deck.
  for (int i = 0; i < 82; ++i) game.ComputerWon.push_back(CardOf(i % 52));
  TScriptedPerson person(game);
  CheckComputerHand(game, person);
  EXPECT_EQ(game.ComputerHand.size(), 82u);
  EXPECT_EQ(game.ComputerScore, 82u);
}

TEST(HandCheck, BothSidesOutAskOnlyThePlayerAndYesDealsKeepingScores) {
  TGame game;
  game.PlayerScore = 5;
  game.ComputerScore = 9;
  game.PlayerTable = PileOf({7});
  game.ComputerTable = PileOf({8});
  TScriptedPerson person(game);
  person.Answers = {true};
  CheckPlayerHand(game, person);
  // The yes given in the player's check has already dealt both hands, so this check finds cards
  // and adds no event.
  CheckComputerHand(game, person);
  EXPECT_EQ(person.Events, (Events{Notice(PlayerTexts.EmptyHand), Ask(PlayerTexts.Lost), "deal"}));
  EXPECT_EQ(game.PlayerHand.size(), 26u);
  EXPECT_EQ(game.ComputerHand.size(), 26u);
  EXPECT_EQ(game.PlayerScore, 5u);
  EXPECT_EQ(game.ComputerScore, 9u);
  EXPECT_EQ(game.PlayerTable.size(), 1u);  // the tied cards stay for the next duel
}

TEST(HandCheck, NoEndsTheProgramAndLeavesTheHandEmpty) {
  TGame game;
  game.PlayerHand = PileOf({1});
  TScriptedPerson person(game);
  person.Answers = {false};
  CheckComputerHand(game, person);
  EXPECT_EQ(person.Events, (Events{Notice(ComputerTexts.EmptyHand), Ask(ComputerTexts.Lost), "end"}));
  // EndProgram of the script only records and returns, so the state left after the refusal can
  // still be examined.
  EXPECT_TRUE(game.ComputerHand.empty());
  EXPECT_EQ(game.ComputerScore, 0u);
}

TEST(HandCheck, TheHouseRuleTakesUpExactlyTheWonCardsShuffledForTheSamePoints) {
  const TTalia won = PileOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  TWonShuffle shuffle(7);
  TGame plain;
  plain.PlayerWon = won;
  TScriptedPerson seen(plain);
  // This refill without a shuffle supplies the events that the shuffled ones must match.
  CheckPlayerHand(plain, seen);
  // Two refills within one millisecond: one generator, seeded once, gives
  // each its own order.
  std::vector<std::vector<int>> orders;
  for (int refill = 0; refill < 2; ++refill) {
    TGame game;
    game.PlayerWon = won;
    game.PlayerScore = 0;
    TScriptedPerson person(game);
    CheckPlayerHand(game, person, &shuffle);
    EXPECT_EQ(person.Events, seen.Events) << "the same notices and points";
    EXPECT_EQ(game.PlayerScore, 20u);
    EXPECT_TRUE(game.PlayerWon.empty());
    // A permutation means no card was lost, doubled or swapped for another, whatever the order.
    EXPECT_TRUE(std::is_permutation(game.PlayerHand.begin(), game.PlayerHand.end(), won.begin(), won.end()));
    orders.push_back(IdsOf(game.PlayerHand));
  }
  // With 20 cards, a shuffle that happens to keep the order has a chance of 1 in 20!, so equality
  // points to no shuffling.
  EXPECT_NE(orders[0], IdsOf(won)) << "taken up as they lay";
  EXPECT_NE(orders[1], orders[0]) << "the same order twice";
}
