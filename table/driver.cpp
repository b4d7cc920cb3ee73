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

bool TTableDriver::TakesClick() {
  if (AutoPlay.On()) {
    AutoPlay.Stop();
    return false;
  }
  return !Paused && !AutoPlay.BoxWaits();
}
