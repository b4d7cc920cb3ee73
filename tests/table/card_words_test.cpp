// SPDX-License-Identifier: GPL-3.0-or-later
// A card in words, as a screen reader says it: the face a picture path names,
// and what that face shows.
#include <gtest/gtest.h>

#include <string>

#include "model/deal.h"
#include "model/texts.h"
#include "table/card_picture.h"

namespace {

TEST(CardWords, EachFaceIsNamedByItsRankAndSuit) {
  struct Case {
    int Number;
    const char* Spoken;
  };
  // The ends of each suit and the turn from numbers to figures.
  const Case cases[] = {
      {1, "dwójka kier"},  {9, "dziesiątka kier"}, {10, "walet kier"}, {12, "król kier"},
      {13, "as kier"},     {14, "dwójka pik"},      {22, "dziesiątka pik"}, {23, "walet pik"},
      {24, "dama pik"},    {26, "as pik"},
  };
  for (const Case& c : cases) EXPECT_EQ(CardSpokenName(c.Number), c.Spoken) << c.Number;
}

TEST(CardWords, ThePictureNumberComesFromTheFileNameAlone) {
  struct Case {
    const char* Path;
    int Number;
  };
  const Case cases[] = {
      {"/gra/karty/1.bmp", 1},    {"/gra//karty/26.bmp", 26}, {"/gry 2/karty/13.bmp", 13}, {"7.bmp", 7},
      {"/gra/karty/27.bmp", 0},   {"/gra/karty/0.bmp", 0},    {"/gra/karty/07.bmp", 0},     {"/gra/12.bmp/x", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CardPictureNumber(c.Path), c.Number) << c.Path;
}

// The rank a card is spoken with is the rank the rules give it: a duel
// announced as "as" against "król" must be won by the ace's side.
TEST(CardWords, EveryCardOfTheDeckIsSpokenWithTheRankTheRulesGiveIt) {
  for (const TCard& card : FreshDeck()) {
    const std::string spoken = CardSpokenName(CardPictureNumber("/karty/" + CardPictureName(card.Id)));
    EXPECT_EQ(spoken.substr(0, spoken.find(' ')), RankSpoken[card.Rank - 1]) << "Id " << int(card.Id);
  }
}

}  // namespace
