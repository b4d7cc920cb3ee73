// SPDX-License-Identifier: GPL-3.0-or-later
// The game playing itself: at rest it chooses the command a player's click
// would give, after a short rest counted in ticks, so that each banner and
// each outcome stays in sight. It never answers the question at the game's
// end: asking it turns auto-play off.
#pragma once

#include <string>

#include "model/game.h"
#include "model/person.h"
#include "table.h"

enum class TAutoCommand { None, Deal, PlaceCard, Duel };

class TAutoPlay {
 public:
  // Ticks at rest before each command: 128 ms at the normal pace.
  static constexpr int RestTicks = 8;
  // A notice shown during auto-play closes itself after this long.
  static constexpr int NoticeMs = 1500;

  bool On() const { return on; }
  void Start();
  void Stop() { on = false; }

  // One tick of the table, after it ran: counts the ticks at rest. True once
  // a command is due.
  bool Tick(const TTable& table);
  // The command due now, or None: a command is taken only at rest, after the
  // rest, and while no box of the game waits. Taking one starts the next rest.
  TAutoCommand Take(const TTable& table, const TGame& game);

  // How long a notice shown now stays before it closes itself; 0: until the
  // player closes it.
  int NoticeLifetimeMs() const { return on ? NoticeMs : 0; }

  // A box of the game's hand checks opens or closes: while one waits, its
  // nested event loop must not run a command of auto-play.
  void BoxOpened() { ++openBoxes; }
  void BoxClosed() { --openBoxes; }
  bool BoxWaits() const { return openBoxes > 0; }

 private:
  bool on = false;
  int rested = 0;
  int openBoxes = 0;
};

// The person at the screen as auto-play sees them: every question and notice
// goes on to `person`; the question turns auto-play off first, since its
// answer is always the player's own.
class TAutoPlayPerson final : public TPerson {
 public:
  TAutoPlayPerson(TPerson& person, TAutoPlay& autoPlay) : Person(person), AutoPlay(autoPlay) {}

  void ShowNotice(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void ClickDealButton() override { Person.ClickDealButton(); }
  void EndProgram() override { Person.EndProgram(); }
  void ShowScore(TSide side, std::uint64_t score) override { Person.ShowScore(side, score); }

 private:
  TPerson& Person;
  TAutoPlay& AutoPlay;
};
