// SPDX-License-Identifier: GPL-3.0-or-later
// Table play: the placement and duel commands and the card animation that
// carries a duel from one command to the next, one timer tick at a time.
// Plain C++: the table keeps what the screen shows as data, the shell draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/clock.h"
#include "model/game.h"
#include "model/hand_check.h"
#include "model/person.h"
#include "model/repeat.h"

enum TPhase : std::int32_t {
  phIdle = 0,
  phPlayerOut = 1,      // the player's card glides from the deck to the table
  phComputerOut = 2,    // the computer's card does the same
  phPlayerTakes = 3,    // both face-up cards fly off to the lower left
  phComputerTakes = 4,  // ... to the lower right
  phWarOut = 5,         // a face-down card of each side slides to the table
};

// The four points of the table, in the table panel's pixels: where each deck
// lies (its face-up card rests under it), and each side's spot on the table,
// where its war cards lie. Every motion starts or ends at one of them.
struct TTablePoint {
  int Left;
  int Top;
};
constexpr TTablePoint PlayerDeck{160, 90};
constexpr TTablePoint ComputerDeck{550, 90};
constexpr TTablePoint PlayerSpot{280, 170};
constexpr TTablePoint ComputerSpot{430, 170};

// The pictures of the table panel that the table moves, shows or loads.
enum class TImage { Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image12 };

struct TPicture {
  int Left = 0;
  int Top = 0;
  bool Visible = true;
  std::string Picture;  // path of the card face last loaded; empty: the card back
  bool operator==(const TPicture&) const = default;
};

// Everything the table changes on the screen.
struct TTableView {
  TPicture Image1{PlayerDeck.Left, PlayerDeck.Top, true, {}};  // the player's face-up card, at rest under the deck
  TPicture Image4{ComputerDeck.Left, ComputerDeck.Top, true, {}};  // the computer's face-up card
  TPicture Image5{PlayerSpot.Left, PlayerSpot.Top, false, {}};  // face-down war cards on the table spots
  TPicture Image6{ComputerSpot.Left, ComputerSpot.Top, false, {}};
  TPicture Image7{PlayerSpot.Left, PlayerSpot.Top, false, {}};  // war cards in motion
  TPicture Image8{ComputerSpot.Left, ComputerSpot.Top, false, {}};
  TPicture Image12{292, 328, false, {}};  // the duel banner
  bool Panel1Enabled = true;
  std::string Panel2Caption;  // the outcome of the last duel
  bool operator==(const TTableView&) const = default;
};

// Loads a card face into Image1 or Image4. Throws std::runtime_error, with a
// message for the error box, when the file cannot be read or is no bitmap;
// the image then keeps its former picture.
class TCardPictures {
 public:
  virtual ~TCardPictures() = default;
  virtual void LoadCard(TImage image, const std::string& path) = 0;
  // Puts the card back into Image1 or Image4 again; cannot fail.
  virtual void ShowBack(TImage image) = 0;
};

// How a finish ended: at the game's own end (the question whether to play
// on was asked), at a loop, or with its work done and neither found.
enum class TFinishEnd { GameOver, Loop, Unfinished };

// Each side's refills in a stretch of play, and the points they brought.
struct TRefills {
  std::uint64_t Count = 0;
  std::uint64_t Points = 0;
  bool operator==(const TRefills&) const = default;
};

struct TFinished {
  TFinishEnd End = TFinishEnd::GameOver;
  std::uint64_t Duels = 0;  // played by the finish
  TRefills Player;
  TRefills Computer;
};

// The table state and its three handlers. The shell forwards the clicks and
// the timer ticks here and draws View after every call.
class TTable {
 public:
  // appDir: the game's folder, ending in "/".
  TTable(TGame& game, TPerson& person, TCardPictures& pictures, std::function<std::string()> appDir);

  // The duels a finish plays at most: about a second of work on a slow
  // machine, and more than any deal of ten thousand needs to end or repeat.
  static constexpr std::uint64_t FinishDuels = 4'000'000;
  // A motion is over once its Step has passed this.
  static constexpr int EndThreshold = 40;

  // The tick's music step; false when it failed.
  std::function<bool()> MusicStep = [] { return true; };
  // Called in a finish after its deal and after each duel, so that whoever
  // follows the table after each command (the story) sees every one.
  std::function<void()> FinishStep = [] {};

  // The deal command: a clean game. Empties all six piles and puts the table
  // back as it is at start-up, then deals; the scores stay.
  void Button1Click(const TClock& clock);
  // PlaceCard: Image1 or Image2 place the player's card, Image3 or Image4 the computer's.
  void Image1DblClick(TImage sender);
  // Duel.
  void Button2Click();
  // One step of the card animation.
  void Timer1Timer();
  // "Dokończ grę": the rest of the game at once, by the same steps a click
  // runs, with no motion: the table comes to rest first, and every box of the
  // hand checks is left to `person` except the refills' notices, summed up
  // in one notice before the question that ends it. That is the game's own
  // end question, the loop's question once a repeat proves the game endless,
  // or, after `mostDuels`, the question whether to deal again. Before the
  // first deal it deals first.
  TFinished Finish(std::uint64_t mostDuels = FinishDuels);
  // True while a tick would do nothing, so the shell's timer may sleep.
  bool Quiet() const;
  // True while a tick only runs the music step and redoes end actions already
  // done: no card moves, so the shell's timer may tick slower.
  bool Resting() const;
  // How many deals have been made since start-up.
  std::uint64_t Deals() const { return DealsMade; }
  // How many duels have been fought since start-up, and how the last one
  // came out; a war counts the duel that tied and each one after it.
  std::uint64_t Duels() const { return DuelsFought; }
  TSide LastOutcome() const { return LastDuel; }
  // How many games a side has lost since start-up: its hand check found
  // neither a hand nor a won pile, and asks whether to play on.
  std::uint64_t Losses(TSide side) const { return side == TSide::Player ? PlayerLosses : ComputerLosses; }
  // The duels of the game dealt last.
  std::uint64_t GameDuels() const { return DuelsFought - DuelsAtDeal; }

  // The round of this game once a repeat has proven it endless.
  const std::optional<TLoop>& Loop() const { return Watch.Loop(); }
  const TRepeatWatch& RepeatWatch() const { return Watch; }
  // Auto-play stops at a loop with its question, once a game: true while it
  // has not been asked. Tak deals as "Rozdaj" does; the answer is true then.
  bool LoopUnasked() const { return Loop() && !LoopAsked; }
  bool AskAboutLoop();

  // "Tasuj zebrane karty", off at start. A repeat then proves nothing, so the
  // watch forgets what it saw and looks again once the rule is off. The
  // generator of its shuffles is seeded from `clock` when it is first on.
  bool ShufflesWon() const { return ShuffleOn; }
  void ShuffleWon(bool on, const TClock& clock);

  TPhase Phase = phIdle;
  std::uint8_t Step = 0;
  std::uint8_t PlayerPlaced = 0;
  std::uint8_t ComputerPlaced = 0;
  TTableView View;

 private:
  // False when a hand check left the hand empty: the program is ending.
  bool CheckHands(TPerson& person);
  // False also when a hand check dealt: the duel that asked has no cards on
  // the table any more, and the new game starts at rest.
  bool DuelCheckHands(TPerson& person);
  bool StartWar();
  // A duel has left the table empty: the watch looks at the piles.
  void Watched();
  // No motion, nothing out, the card backs under the decks: as a deal and a
  // finish leave the table.
  void ComeToRest();
  // Tak deals as "Rozdaj" does; true then.
  bool AskToDeal(TPerson& person, const std::string& question);
  // Whatever the ticks inside a dialog did, the banner shows exactly while
  // both cards are out.
  void ShowBannerByFlags();
  void LoadCard(TImage image, TPicture& picture, const TCard& card);

  TGame& Game;
  TPerson& Person;
  TCardPictures& Pictures;
  std::function<std::string()> AppDir;
  std::uint64_t DealsMade = 0;
  std::uint64_t DuelsFought = 0;
  TSide LastDuel = TSide::Tie;
  std::uint64_t PlayerLosses = 0;
  std::uint64_t ComputerLosses = 0;
  std::uint64_t DuelsAtDeal = 0;
  TRepeatWatch Watch;
  bool LoopAsked = false;
  bool ShuffleOn = false;
  std::optional<TWonShuffle> WonShuffle;  // seeded once, when the rule is first on
};
