// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_words.h"

#include <string_view>

#include "card_picture.h"
#include "model/plural.h"
#include "model/texts.h"

namespace {

// A sentence starts with a capital; of the words that can begin one here only
// "ósemka" starts outside ASCII.
std::string Capitalised(std::string text) {
  // The letter takes more than one byte in UTF-8, so it is matched and replaced as a whole string;
  // changing text[0] alone would break the character.
  constexpr std::string_view smallO = "ó";
  constexpr std::string_view capitalO = "Ó";
  if (text.starts_with(smallO)) return std::string(capitalO) + text.substr(smallO.size());
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

// While cards lie on the table the two counts add up to less than the whole deck.
TCounts CountCards(const TGame& game) {
  return {game.PlayerHand.size() + game.PlayerWon.size(), game.ComputerHand.size() + game.ComputerWon.size()};
}

std::string DealWords(std::uint64_t perSide) { return std::string(DealSpoken) + CardCount(perSide) + "."; }

// Both faces must be 1..26. A 0 would not fail but be read as the ace of hearts, since
// CardRankName turns it into rank 13, so TTableNews::Follow rules it out first.
std::string PlacedWords(int playerFace, int computerFace, bool full) {
  if (full)
    return std::string(PlayerPlacedSpoken) + CardSpokenName(playerFace) + std::string(ComputerPlacedSpoken) +
           CardSpokenName(computerFace) + std::string(BannerShownSpoken);
  // The suits decide nothing: the short form leaves them to flat review.
  return Capitalised(std::string(CardRankName(playerFace))) + std::string(VersusSpoken) +
         std::string(CardRankName(computerFace)) + ".";
}

std::string CountsWords(TCounts counts) {
  return std::string(YouHaveSpoken) + CardCount(counts.Player, CardsAccusative) + std::string(ComputerHasSpoken) +
         std::to_string(counts.Computer) + ".";
}

std::string OutcomeWords(TSide winner, bool endsWar, TCounts counts, bool full) {
  // TTableNews::Read compares the told outcome with WarSpoken to decide whether to add the counts,
  // so a tie must return exactly this text, whatever endsWar and full say.
  if (winner == TSide::Tie) return std::string(WarSpoken);
  const bool player = winner == TSide::Player;
  const std::string_view who = endsWar ? (player ? PlayerWinsWarSpoken : ComputerWinsWarSpoken)
                                       : (player ? PlayerWinsSpoken : ComputerWinsSpoken);
  // CountsWords brings its own full stop, so none is added here.
  if (full) return std::string(who) + ". " + CountsWords(counts);
  return std::string(who) + ", " + std::to_string(counts.Player) + std::string(CountsToSpoken) +
         std::to_string(counts.Computer) + ".";
}

// There is no closing full stop: DeckReading puts this text after the deck's name as its value.
std::string DeckWords(const TTalia& hand, const TTalia& won) {
  return CardCount(hand.size()) + std::string(WonPileSpoken) + std::to_string(won.size());
}
