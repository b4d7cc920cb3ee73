// SPDX-License-Identifier: GPL-3.0-or-later
#include "auto_play.h"

namespace {

// Opens and closes a box for auto-play's count, also when the box's event
// loop is left by an exception.
class TOpenBox {
 public:
  explicit TOpenBox(TAutoPlay& autoPlay) : AutoPlay(autoPlay) { AutoPlay.BoxOpened(); }
  ~TOpenBox() { AutoPlay.BoxClosed(); }
  TOpenBox(const TOpenBox&) = delete;
  TOpenBox& operator=(const TOpenBox&) = delete;

 private:
  TAutoPlay& AutoPlay;
};

bool NeverDealt(const TGame& game) {
  for (const TTalia* pile : {&game.PlayerHand, &game.ComputerHand, &game.PlayerTable, &game.ComputerTable,
                             &game.PlayerWon, &game.ComputerWon})
    if (!pile->empty()) return false;
  return true;
}

}  // namespace

void TAutoPlay::Start() {
  on = true;
  rested = 0;
}

bool TAutoPlay::Tick(const TTable& table) {
  // The rest is counted from the end of the last motion.
  if (table.Phase != phIdle || openBoxes > 0)
    rested = 0;
  else if (rested < RestTicks)
    ++rested;
  return on && rested >= RestTicks;
}

TAutoCommand TAutoPlay::Take(const TTable& table, const TGame& game) {
  if (!on || openBoxes > 0 || table.Phase != phIdle || rested < RestTicks) return TAutoCommand::None;
  rested = 0;
  // Before the first deal there are no cards to place: the deck would only
  // ask whether to play on.
  if (NeverDealt(game)) return TAutoCommand::Deal;
  // Both cards out: the banner. The flags decide, not the banner, which a
  // dialog's ticks can leave shown after a duel.
  if (table.PlayerPlaced == 1 && table.ComputerPlaced == 1) return TAutoCommand::Duel;
  return TAutoCommand::PlaceCard;
}

void TAutoPlayPerson::ShowNotice(const std::string& text) {
  const TOpenBox box(AutoPlay);
  Person.ShowNotice(text);
}

bool TAutoPlayPerson::AskYesNo(const std::string& text) {
  AutoPlay.Stop();
  const TOpenBox box(AutoPlay);
  return Person.AskYesNo(text);
}
