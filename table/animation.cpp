// SPDX-License-Identifier: GPL-3.0-or-later
// The card animation: one step of the running motion per timer tick, and the
// end actions once a motion has carried Step past 40.
#include <algorithm>

#include "table.h"

namespace {

// A motion resumed after a failed picture load starts above 40; holding Step
// here keeps repeated failures from counting it up until the byte wraps.
constexpr int MaxStep = 44;

void Move(TPicture& picture, int left, int top) {
  picture.Left = left;
  picture.Top = top;
}

}  // namespace

void TTable::Timer1Timer() {
  const int s = Step;
  int increment = 0;
  switch (Phase) {
    case phIdle:
      break;
    case phPlayerOut:
      View.Image1.Visible = true;
      View.Image4.Visible = true;
      Move(View.Image1, PlayerDeck.Left + 3 * s, PlayerDeck.Top + 2 * s);
      PlayerPlaced = 1;
      increment = 2;
      break;
    case phComputerOut:
      View.Image1.Visible = true;
      View.Image4.Visible = true;
      Move(View.Image4, ComputerDeck.Left - 3 * s, ComputerDeck.Top + 2 * s);
      ComputerPlaced = 1;
      increment = 2;
      break;
    case phPlayerTakes:
      Move(View.Image4, View.Image4.Left - s, View.Image4.Top + s);
      Move(View.Image1, View.Image1.Left - s, View.Image1.Top + s);
      increment = 1;
      break;
    case phComputerTakes:
      Move(View.Image4, View.Image4.Left + s, View.Image4.Top + s);
      Move(View.Image1, View.Image1.Left + s, View.Image1.Top + s);
      increment = 1;
      break;
    case phWarOut:
      Move(View.Image7, PlayerDeck.Left + 3 * s, PlayerDeck.Top + 2 * s);
      Move(View.Image8, ComputerDeck.Left - 3 * s, ComputerDeck.Top + 2 * s);
      increment = 1;
      break;
  }
  Step = static_cast<std::uint8_t>(std::min(s + increment, MaxStep));

  if (Step <= EndThreshold) return;
  if (!MusicStep()) Step = EndThreshold;
  if (Phase == phPlayerOut) {
    // The computer's placement; it throws if its card picture cannot be loaded.
    Image1DblClick(TImage::Image3);
    return;
  }
  if (Phase == phWarOut) {
    // The tied face-up cards go back under the decks; the face-down pair stays.
    Move(View.Image4, ComputerDeck.Left, ComputerDeck.Top);
    Move(View.Image1, PlayerDeck.Left, PlayerDeck.Top);
    View.Image8.Visible = false;
    View.Image7.Visible = false;
    View.Image6.Visible = true;
    View.Image5.Visible = true;
  }
  View.Panel1Enabled = true;
  Phase = phIdle;
  View.Panel2Caption.clear();
  ShowBannerByFlags();
}

bool TTable::Quiet() const { return Phase == phIdle && Step <= EndThreshold; }

bool TTable::Resting() const { return Phase == phIdle && Step > EndThreshold; }
