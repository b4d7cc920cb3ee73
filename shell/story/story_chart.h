// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the story window: each side's cards after every duel of the
// current game, the wars marked under it, and the round of a game that goes
// round as a band from its first duel on. Drawn as lines from the record at
// every paint, so it is as sharp on a doubled screen as on a plain one; it
// keeps no picture of its own.
#pragma once

#include <QWidget>

class TStory;

class TStoryChart : public QWidget {
  Q_OBJECT

 public:
  TStoryChart(const TStory& story, QWidget* parent);

  // The game's colours: the table's maroon, the scores' yellow for the
  // player, white for the computer, the outcome's red for a war; the focus
  // mark's gold for a game that goes round.
  static constexpr QColor Ground{64, 0, 0};
  static constexpr QColor PlayerColour{255, 255, 0};
  static constexpr QColor ComputerColour{255, 255, 255};
  static constexpr QColor WarColour{255, 0, 0};
  static constexpr QColor RuleColour{128, 0, 0};
  static constexpr QColor LoopColour{255, 204, 51};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const TStory& Story;
};
