// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_news.h"

#include <utility>

#include "card_picture.h"
#include "model/texts.h"
#include "spoken_words.h"

namespace {

// The table panel's size: a card taken off the table ends far outside it.
constexpr int TableWidth = 799;
constexpr int TableHeight = 577;

// The face a card picture shows while it is out on the table; 0 under its
// deck, off the table, or with the card back.
int FaceOut(const TPicture& picture, TTablePoint deck) {
  if (picture.Left == deck.Left && picture.Top == deck.Top) return 0;
  if (picture.Left < 0 || picture.Top < 0 || picture.Left >= TableWidth || picture.Top >= TableHeight) return 0;
  return CardPictureNumber(picture.Picture);
}

int Face(const TCard& card) { return CardPictureNumber(CardPictureName(card.Id)); }

std::string Named(const TAccessibleText& control, const std::string& value) {
  std::string text(control.Name);
  if (!value.empty()) text += std::string(ValueSeparator) + value;
  return text;
}

}  // namespace

std::string DeckReading(const TGame& game, TSide side) {
  if (side == TSide::Player) return Named(PlayerDeckAccessible, DeckWords(game.PlayerHand, game.PlayerWon));
  return Named(ComputerDeckAccessible, DeckWords(game.ComputerHand, game.ComputerWon));
}

TNews TTableNews::Follow(const TTable& table, const TGame& game) {
  TNews news;
  const auto tell = [&news](const std::string& words) { news.Play += (news.Play.empty() ? "" : " ") + words; };

  // A new deal or a new placement: the last outcome is over.
  if (table.Deals() != Deals || (table.Phase == phPlayerOut && Phase != phPlayerOut)) {
    LastOutcome.clear();
    LastOutcomeTold.clear();
    Unshown.clear();
  }
  if (table.Deals() != Deals) tell(DealWords(game.PlayerHand.size()));
  // The computer's card has arrived: both are out and the banner is up. The
  // cards told are those that will fight. Where a picture shows another, its
  // face could not be read and an error box stands over the table: they are
  // told with the outcome of their duel, once it is fought.
  if (Phase == phComputerOut && table.Phase == phIdle && table.PlayerPlaced && table.ComputerPlaced &&
      !game.PlayerHand.empty() && !game.ComputerHand.empty()) {
    const int player = Face(game.PlayerHand.front());
    const int computer = Face(game.ComputerHand.front());
    if (CardPictureNumber(table.View.Image1.Picture) == player &&
        CardPictureNumber(table.View.Image4.Picture) == computer) {
      tell(PlacedWords(player, computer, !PlacedTold));
      PlacedTold = true;
    } else {
      Unshown = PlacedWords(player, computer, false);
    }
  }
  const std::string& caption = table.View.Panel2Caption;
  if (caption != Caption && !caption.empty()) {
    const TSide winner = caption == PlayerWinsText ? TSide::Player : caption == ComputerWinsText ? TSide::Computer
                                                                                                   : TSide::Tie;
    // Cards left on the table before this duel were a war's.
    const bool endsWar = winner != TSide::Tie && TableCards > 0;
    const TCounts counts = CountCards(game);
    news.Outcome = OutcomeWords(winner, endsWar, counts, winner != TSide::Tie && !OutcomeTold);
    OutcomeTold = OutcomeTold || winner != TSide::Tie;
    if (!Unshown.empty()) news.Outcome = std::exchange(Unshown, {}) + " " + news.Outcome;
    LastOutcome = OutcomeWords(winner, endsWar, counts, true);
    LastOutcomeTold = news.Outcome;
  }

  Deals = table.Deals();
  Phase = table.Phase;
  Caption = caption;
  TableCards = game.PlayerTable.size();
  return news;
}

TTableReading TTableNews::Read(const TTable& table, const TGame& game) const {
  const TCounts counts = CountCards(game);
  const int player = FaceOut(table.View.Image1, PlayerDeck);
  const int computer = FaceOut(table.View.Image4, ComputerDeck);
  // A war's outcome carries no counts of its own.
  const std::string deck = LastOutcomeTold.empty()           ? CountsWords(counts)
                           : LastOutcomeTold.ends_with(WarSpoken) ? LastOutcomeTold + " " + CountsWords(counts)
                                                          : LastOutcomeTold;
  return {
      deck,
      Named(PlayerCardAccessible, player ? CardSpokenName(player) : ""),
      Named(ComputerCardAccessible, computer ? CardSpokenName(computer) : ""),
      DeckReading(game, TSide::Computer),
      Named(OutcomeAccessible, LastOutcome),
      Named(PlayerScoreAccessible, std::to_string(game.PlayerScore)),
      Named(ComputerScoreAccessible, std::to_string(game.ComputerScore)),
  };
}
