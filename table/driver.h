// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell's timer and the player's clicks on the table go through:
// the table's ticks at the chosen pace, held by the pause, and auto-play's
// commands chosen at rest. The choices last until the game is closed.
#pragma once

#include "auto_play.h"
#include "pace.h"
#include "table.h"

class TTableDriver {
 public:
  TTableDriver(TTable& table, const TGame& game, TAutoPlay& autoPlay)
      : Table(table), Game(game), AutoPlay(autoPlay) {}

  TPace Pace = TPace::Normal;
  // The cards stop where they are; the next shot after the pause goes on
  // from the same tick.
  bool Paused = false;

  // One shot of the shell's timer: the pace's ticks of the table, fewer when
  // the cards come to rest in it (the rest then runs as at the normal pace)
  // or a command of auto-play falls due. True when one is due: the shell
  // takes it with TakeCommand outside the timer's handler, as a click comes,
  // so that a box it opens keeps the timer ticking under it.
  bool Shot();
  // Auto-play's command due now, or None. At a loop auto-play stops instead
  // and asks, once a game, whether to deal again: Nie plays on.
  TAutoCommand TakeCommand();
  // "Dokończ grę": auto-play off, the rest of the game at once.
  TFinished Finish(std::uint64_t mostDuels = TTable::FinishDuels);
  // Whether a finish may run now: not while a hand check waits on a notice
  // shown on the table, in the midst of the command that asked. Asked for
  // then, auto-play stops at once and the finish is due once that command
  // is over: FinishDue tells so, once.
  bool TakesFinish();
  bool FinishDue();

  // A click on the deck or on the banner: whether it acts. During auto-play
  // it only turns auto-play off; a paused table takes none, and neither does
  // a table whose hand check waits on a notice shown on it: the command that
  // asked is still under way.
  bool TakesClick();

  // A click on "Rozdaj": whether it deals. Not while a hand check waits on a
  // notice shown on the table, in the midst of the command that asked.
  bool TakesDeal() const { return !AutoPlay.BoxWaits(); }

  // Whether the shell's timer must shoot now: the cards move, or auto-play
  // counts its rest. Paused, it sleeps.
  bool Ticking() const { return !Paused && (AutoPlay.On() || !Table.Quiet()); }
  // Whether the table only rests, with nothing to count: the shell's timer
  // may sleep until the sound ends.
  bool Resting() const { return Table.Resting() && !AutoPlay.On(); }

 private:
  TTable& Table;
  const TGame& Game;
  TAutoPlay& AutoPlay;
  bool FinishAsked = false;
};
