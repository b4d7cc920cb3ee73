// SPDX-License-Identifier: GPL-3.0-or-later
// What each deck holds, "Twoja talia: 17 kart, wygrane: 9", shown as its
// tooltip: on hover, and at the player's deck also when the keys bring the
// focus to it, which a screen reader is then told too. The words are made
// when asked for, so the table's ticks pay nothing for them.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class TForm1;

// Owned by the window as a member, so that it goes before the window's
// controls do: their last events then find no filter reading the game.
class TDeckCounts : public QObject {
 public:
  // `tell` passes words on to a screen reader.
  TDeckCounts(TForm1& form, std::function<void(const std::string&)> tell);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm1& Form;
  std::function<void(const std::string&)> Tell;
  bool TabbedIn = false;  // the keys brought the focus to the player's deck
};
