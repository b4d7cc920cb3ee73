// SPDX-License-Identifier: GPL-3.0-or-later
// Random play for a budget of ticks or seconds: clicks on the deck and the
// banner whenever the table takes them, deals at any moment (also during
// motions and wars), the dialogs answered at random, card pictures and the
// music step failing now and then; auto-play, the pace, the pause and the
// sound switches turned at random. What must always hold is checked at every
// tick, also at the ticks that run while a dialog waits; what the screen
// shows is checked against the table state after every tick and command, and
// the music, played by the game's sound steps on a player without sound, is
// checked never to go back over a stretch already heard.
//
// Budget: WOJNA_SOAK_TICKS ticks, else WOJNA_SOAK_SECONDS seconds (5 by
// default); WOJNA_SOAK_SEED repeats a run. The figures go to standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

#include "fakes.h"
#include "model/texts.h"
#include "sound/sound_steps.h"
#include "table/driver.h"
#include "tests/sound/fake_media_player.h"

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

struct TCounts {
  std::uint64_t Ticks = 0, Placements = 0, Duels = 0, Wars = 0, Deals = 0, Refills = 0, ErrorBoxes = 0,
                ProgramEnds = 0, LostQuestions = 0, MusicRestarts = 0, AutoCommands = 0, Options = 0;
};

const std::string Dir = "/opt/wojna/";
const std::string Music = Dir + "sound/music.wav";

// The person at the screen, answering at random. A click on "Rozdaj", also
// the one the play-on answer makes, deals and starts the music.
class TSoakPerson : public TFakePerson {
 public:
  TSoakPerson(TGame& game, std::mt19937& random, TSoundSteps& sound)
      : TFakePerson(game, [&random] { return static_cast<std::uint32_t>(random()); }), Random(random), Sound(sound) {}

  bool AskYesNo(const std::string& text) override {
    Answers.push_back(std::bernoulli_distribution(0.7)(Random));
    return TFakePerson::AskYesNo(text);
  }
  void ClickDealButton() override {
    TFakePerson::ClickDealButton();
    Sound.MusicStart();
    AfterDeal();
  }

  std::function<void()> AfterDeal = [] {};

 private:
  std::mt19937& Random;
  TSoundSteps& Sound;
};

// One run of the program, from start-up until the player declines to play on.
class TRun {
 public:
  TRun(std::mt19937& random, TCounts& counts) : Random(random), Counts(counts) {
    person.Table = &table;
    // A new game is not paused. Checked before any time passes.
    person.AfterDeal = [this] {
      driver.Paused = false;
      sound.SetPaused(false);
      CheckMusic();
    };
    player.AddFile(Music, 20000);
    for (int n = 1; n <= 9; ++n)
      player.AddFile(Dir + "sound/" + std::to_string(n) + ".wav", 500 + 125 * n);
    // Now and then the step fails as a lost device would.
    table.MusicStep = [this] { return std::bernoulli_distribution(0.97)(Random) && sound.MusicStep(); };
    // A modal dialog keeps the timer ticking, except when it was opened from
    // the timer's own tick: Qt never re-enters a timer's slot.
    person.WhileWaiting = [this] {
      if (!inTick) TicksWhileWaiting();
    };
  }

  // The player closed the window, or declined to play on.
  bool Ended() const { return person.Ended || closed; }
  int Deals() const { return person.Deals; }

  // One thing happens: mostly a tick, sometimes a click.
  void Act() {
    // Rare enough deals that hands run out and are refilled, or lost.
    const int roll = std::uniform_int_distribution<int>(0, 99999)(Random);
    // A pause lasts a few dozen acts.
    if (driver.Paused && roll < 4000) return Option(2);
    if (roll < 84000) return Tick();
    if (roll < 85000) return Option(std::uniform_int_distribution<int>(0, 4)(Random));
    if (roll < 92000) return ClickDeck();
    if (roll < 99800) return ClickBanner();
    if (roll < 99802) return Command([this] { person.ClickDealButton(); });
    if (roll < 99803) return Quit();
    return BreakOrMendAPicture();
  }

 private:
  // One shot of the timer, of 1, 2 or 4 ticks; auto-play's command, when one
  // falls due, comes after it.
  void Tick() {
    player.Advance(TickMs);
    inTick = true;
    bool due = false;
    try {
      due = driver.Shot();
    } catch (const std::runtime_error&) {
      ++Counts.ErrorBoxes;  // the computer's card: the box waits inside the tick, so no ticks come
      autoPlay.Stop();
    }
    inTick = false;
    ++Counts.Ticks;
    CheckAlways();
    if (!Ended() && !inCommand) CheckShown();  // a command halfway through shows its own half
    if (table.Phase == phIdle && table.Step > 40 && !Ended()) CheckAfterEndActions();
    // The shell runs the command as an event of its own, after the shot.
    if (due && !Ended()) RunAutoCommand();
  }

  void TicksWhileWaiting() {
    const int ticks = std::uniform_int_distribution<int>(0, 30)(Random);
    for (int i = 0; i < ticks && !::testing::Test::HasFailure(); ++i) Tick();
  }

  void RunAutoCommand() {
    const TAutoCommand command = driver.TakeCommand();
    if (command == TAutoCommand::None) return;
    ++Counts.AutoCommands;
    if (command == TAutoCommand::Deal) return Command([this] { person.ClickDealButton(); });
    if (command == TAutoCommand::PlaceCard) return Command([this] { table.Image1DblClick(TImage::Image2); });
    Duel();
  }

  // The options of the menu: auto-play, the pace, the pause and the two sound switches.
  void Option(int which) {
    ++Counts.Options;
    switch (which) {
      case 0:
        if (autoPlay.On())
          autoPlay.Stop();
        else
          autoPlay.Start();
        break;
      case 1:
        driver.Pace = static_cast<TPace>(std::uniform_int_distribution<int>(0, 2)(Random));
        sound.FastPace = driver.Pace != TPace::Normal;
        break;
      case 2:
        driver.Paused = !driver.Paused;
        sound.SetPaused(driver.Paused);
        break;
      case 3:
        sound.SetMusic(!sound.Music());
        break;
      default:
        sound.SetEffects(!sound.Effects());
    }
    CheckMusic();
  }

  template <class TCommand>
  void Command(TCommand command) {
    inCommand = true;
    try {
      command();
      // Whatever the ticks inside its dialogs did, once the command ends the
      // banner shows exactly while both cards are out.
      if (!Ended()) {
        EXPECT_EQ(table.View.Image12.Visible, table.PlayerPlaced == 1 && table.ComputerPlaced == 1)
            << "the banner after a command";
      }
    } catch (const std::runtime_error&) {
      ++Counts.ErrorBoxes;  // the error box: auto-play stops, the timer goes on ticking while it waits
      autoPlay.Stop();
      inCommand = false;
      TicksWhileWaiting();
    }
    inCommand = false;
    pictures.Loads.clear();
    CheckAlways();
    CheckCards();
    if (!Ended()) CheckShown();
  }

  // A locked table panel takes no clicks. During auto-play a click on the
  // deck or the banner only turns it off; a paused table takes none.
  void ClickDeck() {
    if (!table.View.Panel1Enabled || !driver.TakesClick()) return Tick();
    ++Counts.Placements;
    const TImage sender = std::bernoulli_distribution(0.5)(Random) ? TImage::Image2 : TImage::Image1;
    Command([this, sender] { table.Image1DblClick(sender); });
  }

  void ClickBanner() {
    if (!table.View.Panel1Enabled || !table.View.Image12.Visible || !driver.TakesClick()) return Tick();
    Duel();
  }

  void Duel() {
    Command([this] {
      sound.DuelSound();
      const int deals = person.Deals;
      table.Button2Click();
      if (Ended() || person.Deals != deals) return;
      ++Counts.Duels;
      Counts.Wars += table.Phase == phWarOut;
    });
  }

  void Quit() { closed = true; }

  void BreakOrMendAPicture() {
    const std::string path = "/opt/wojna/karty/" + std::to_string(std::uniform_int_distribution<int>(1, 26)(Random)) + ".bmp";
    // A few faces at a time: most placements still load.
    if (!pictures.Failing.erase(path)) pictures.Failing.insert(path);
    if (pictures.Failing.size() > 2) pictures.Failing.clear();
    Tick();
  }

  // What holds at every tick, even in the middle of a command.
  void CheckAlways() {
    EXPECT_LE(table.Step, 44);
    EXPECT_GE(table.Phase, phIdle);
    EXPECT_LE(table.Phase, phWarOut);
    EXPECT_EQ(game.PlayerTable.size(), game.ComputerTable.size());
    CheckOneDeck();
    CheckMusic();
    EXPECT_GE(game.PlayerScore, playerScore);
    EXPECT_GE(game.ComputerScore, computerScore);
    playerScore = game.PlayerScore;
    computerScore = game.ComputerScore;
    Counts.Refills += person.Scores.size();
    for (const std::string& text : person.Shown) Counts.LostQuestions += text == PlayerTexts.Lost || text == ComputerTexts.Lost;
    for (const auto& [side, score] : person.Scores)
      EXPECT_EQ(score, side == TSide::Player ? game.PlayerScore : game.ComputerScore) << "the score shown";
    person.Scores.clear();
    person.Shown.clear();
  }

  // What the screen shows, checked against the table state between events.
  void CheckShown() {
    const TTableView& view = table.View;
    const bool placing = table.Phase == phPlayerOut || table.Phase == phComputerOut;
    EXPECT_EQ(view.Panel1Enabled, !placing) << "the panel is locked exactly while a card is placed";
    const std::string& caption = view.Panel2Caption;
    switch (table.Phase) {
      case phIdle: EXPECT_EQ(caption, ""); break;
      case phPlayerTakes: EXPECT_EQ(caption, PlayerWinsText); break;
      case phComputerTakes: EXPECT_EQ(caption, ComputerWinsText); break;
      case phWarOut: EXPECT_EQ(caption, WarText); break;
      default:
        EXPECT_TRUE(caption.empty() || caption == PlayerWinsText || caption == ComputerWinsText || caption == WarText)
            << caption;
    }
    EXPECT_TRUE(view.Image1.Visible && view.Image4.Visible);
    EXPECT_EQ(view.Image5.Visible, view.Image6.Visible);
    EXPECT_EQ(view.Image7.Visible, view.Image8.Visible);
    EXPECT_FALSE(view.Image5.Visible && view.Image7.Visible) << "one pair of war cards, lying or moving";
    EXPECT_EQ(game.PlayerTable.empty(), !view.Image5.Visible && !view.Image7.Visible)
        << "war cards show exactly while a war's cards lie on the table";
    EXPECT_EQ(game.PlayerTable.size() % 2, 0u);
    if (table.Phase == phWarOut) {
      EXPECT_FALSE(game.PlayerTable.empty());
    }
    if (table.Phase == phIdle) {
      EXPECT_EQ(view.Image12.Visible, table.PlayerPlaced == 1 && table.ComputerPlaced == 1)
          << "at rest, the banner shows exactly while both cards are out";
    }
  }

  // Before the first deal no card is in play; after it, the 52 of one deck, each once.
  void CheckOneDeck() {
    std::vector<int> seen(52, 0);
    std::size_t count = 0;
    for (const TTalia* pile : {&game.PlayerHand, &game.ComputerHand, &game.PlayerTable, &game.ComputerTable,
                               &game.PlayerWon, &game.ComputerWon})
      for (const TCard& card : *pile) {
        ++count;
        if (card.Id < 52) ++seen[card.Id];
      }
    if (person.Deals == 0) {
      EXPECT_EQ(count, 0u);
      return;
    }
    EXPECT_EQ(count, 52u) << "cards in play";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 52) << "a card twice or missing";
  }

  // The music goes on where it stopped: it moves back only to its beginning,
  // when a deal starts it or it comes round to its end.
  void CheckMusic() {
    if (player.OpenName() != Music) return;
    const std::int32_t position = player.Position();
    if (position == 0 && musicHeard > 0) ++Counts.MusicRestarts;
    EXPECT_TRUE(position >= musicHeard || position == 0)
        << "the music went back from " << musicHeard << " ms to " << position << " ms";
    musicHeard = position;
  }

  // Every card whole: its rank and name follow from its Id.
  void CheckCards() {
    for (const TTalia* pile : {&game.PlayerHand, &game.ComputerHand, &game.PlayerTable, &game.ComputerTable,
                               &game.PlayerWon, &game.ComputerWon})
      for (const TCard& card : *pile)
        EXPECT_TRUE(card.Id < 52 && card.Rank == (card.Id % 13 == 0 ? 13 : card.Id % 13) &&
                    card.Name == std::to_string(card.Id) + ".bmp" && card.Active == 1)
            << "card " << int(card.Id);
  }

  // A tick that found the table idle after a motion ran the end actions.
  void CheckAfterEndActions() {
    EXPECT_TRUE(table.View.Panel1Enabled);
    EXPECT_EQ(table.View.Panel2Caption, "");
    if (table.PlayerPlaced == 1 && table.ComputerPlaced == 1) {
      EXPECT_TRUE(table.View.Image12.Visible);
    }
  }

  static constexpr std::int32_t TickMs = 16;

  std::mt19937& Random;
  TCounts& Counts;
  TGame game;
  TFakeMediaPlayer player;
  TSoundSteps sound{player, [] { return Dir; }, [] {}, [this] { return static_cast<std::uint32_t>(Random()); }};
  TSoakPerson person{game, Random, sound};
  TAutoPlay autoPlay;
  TAutoPlayPerson playingPerson{person, autoPlay};
  TFakePictures pictures;
  TTable table{game, playingPerson, pictures, [] { return std::string("/opt/wojna/"); }};
  TTableDriver driver{table, game, autoPlay};
  bool inTick = false;
  bool inCommand = false;
  bool closed = false;
  std::int32_t musicHeard = 0;
  std::uint64_t playerScore = 0;
  std::uint64_t computerScore = 0;
};

TEST(Soak, RandomPlayKeepsEveryInvariant) {
  const std::uint64_t seed = FromEnvironment("WOJNA_SOAK_SEED", std::random_device{}());
  const std::uint64_t tickBudget = FromEnvironment("WOJNA_SOAK_TICKS", 0);
  const auto timeBudget = std::chrono::seconds(FromEnvironment("WOJNA_SOAK_SECONDS", 5));
  std::cout << "seed " << seed << " (WOJNA_SOAK_SEED repeats this run)\n";
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  TCounts counts;
  const auto start = std::chrono::steady_clock::now();
  const auto spent = [&start] { return std::chrono::steady_clock::now() - start; };
  auto run = std::make_unique<TRun>(random, counts);
  while (!::testing::Test::HasFailure() &&
         (tickBudget ? counts.Ticks < tickBudget : spent() < timeBudget)) {
    for (int i = 0; i < 1000 && !::testing::Test::HasFailure(); ++i) {
      run->Act();
      if (run->Ended()) {
        counts.Deals += run->Deals();
        ++counts.ProgramEnds;  // the program ends, and is started again
        run = std::make_unique<TRun>(random, counts);
      }
    }
  }
  counts.Deals += run->Deals();
  const double seconds = std::chrono::duration<double>(spent()).count();
  std::cout << "ticks " << counts.Ticks << " in " << seconds << " s: " << static_cast<std::uint64_t>(counts.Ticks / seconds)
            << " ticks/s\n"
            << "placements " << counts.Placements << ", duels " << counts.Duels << ", wars " << counts.Wars
            << ", deals " << counts.Deals << ", refills " << counts.Refills << ", error boxes " << counts.ErrorBoxes
            << ", lost wars " << counts.LostQuestions << ", program ends " << counts.ProgramEnds << ", music restarts " << counts.MusicRestarts
            << ", auto-play commands " << counts.AutoCommands << ", options turned " << counts.Options << "\n";
  EXPECT_GT(counts.Duels, 0u);
  EXPECT_GT(counts.Wars, 0u);
  EXPECT_GT(counts.Refills, 0u);
  EXPECT_GT(counts.LostQuestions, 0u);
  EXPECT_GT(counts.AutoCommands, 0u);
}

}  // namespace
