// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

bool TTableDriver::Shot() {
  if (Paused) return false;
  for (int tick = 0; tick < TicksPerShot(Pace); ++tick) {
    const bool moving = Table.Phase != phIdle;
    Table.Timer1Timer();
    const bool due = AutoPlay.Tick(Table);
    // At rest the shot ends as one at the normal pace would: only auto-play's
    // rest is counted at the chosen pace.
    if (due || (Table.Phase == phIdle && (moving || !AutoPlay.On()))) return due;
  }
  return false;
}

TAutoCommand TTableDriver::TakeCommand() {
  if (Paused) return TAutoCommand::None;
  const TAutoCommand command = AutoPlay.Take(Table, Game);
  if (command != TAutoCommand::PlaceCard || !Table.LoopUnasked()) return command;
  // The question turns auto-play off; Tak has dealt.
  if (!Table.AskAboutLoop()) AutoPlay.Start();
  return TAutoCommand::None;
}

TFinished TTableDriver::Finish(std::uint64_t mostDuels) {
  AutoPlay.Stop();
  return Table.Finish(mostDuels);
}

bool TTableDriver::TakesFinish() {
  if (!AutoPlay.BoxWaits()) return true;
  AutoPlay.Stop();
  FinishAsked = true;
  return false;
}

bool TTableDriver::FinishDue() {
  if (!FinishAsked || AutoPlay.BoxWaits()) return false;
  FinishAsked = false;
  return true;
}

bool TTableDriver::TakesClick() {
  if (AutoPlay.On()) {
    AutoPlay.Stop();
    return false;
  }
  return !Paused && !AutoPlay.BoxWaits();
}
