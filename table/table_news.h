// SPDX-License-Identifier: GPL-3.0-or-later
// Follows the table as a screen reader's user needs it: the news to tell as
// it happens (the deal, the two cards placed, the outcome of a duel) and the
// values each control reads when asked (flat review, "where am I").
#pragma once

#include <cstdint>
#include <string>

#include "table.h"

// What the table's controls read, each a whole text: a name with the value
// it shows, or, for the player's deck, its description.
struct TTableReading {
  std::string PlayerDeck;     // "Masz 26 kart, komputer 26."; the last outcome as told, until the next placement
  std::string PlayerCard;     // "Twoja karta: as pik" while it is out; the bare name at the deck
  std::string ComputerCard;   // "Karta komputera: dwójka kier"
  std::string ComputerDeck;   // "Talia komputera: 17 kart, wygrane: 9": the hand, then the won pile
  std::string Outcome;        // "Wynik pojedynku: Wygrywasz. Masz 27 kart, komputer 25." until the next placement
  std::string PlayerScore;    // "Punkty gracza: 0"
  std::string ComputerScore;  // "Punkty komputera: 0"
  bool operator==(const TTableReading&) const = default;
};

// What a deck holds, with its name: "Twoja talia: 17 kart, wygrane: 9".
std::string DeckReading(const TGame& game, TSide side);

// The news since the last look, in words; empty where there is none.
struct TNews {
  std::string Play;     // the deal, the cards placed
  std::string Outcome;  // the duel just fought
  bool operator==(const TNews&) const = default;
};

class TTableNews {
 public:
  // Called after every command and tick, so that each piece is told once, as
  // the screen shows it.
  TNews Follow(const TTable& table, const TGame& game);

  TTableReading Read(const TTable& table, const TGame& game) const;

 private:
  // What the last call saw.
  std::uint64_t Deals = 0;
  TPhase Phase = phIdle;
  std::string Caption;
  std::size_t TableCards = 0;

  bool PlacedTold = false;   // the full form of the placement has been said
  bool OutcomeTold = false;  // ... and of an outcome with the counts
  std::string LastOutcome;      // full, until the next placement
  std::string LastOutcomeTold;  // as it was told, as long
  std::string Unshown;          // the cards out, untold: their pictures show others
};
