// SPDX-License-Identifier: GPL-3.0-or-later
// Counting in Polish: the form of "karta", "pojedynek", "punkt" and "raz" after a number.
#include <gtest/gtest.h>

#include "model/plural.h"

namespace {

TEST(Plural, CardsTakeTheFormTheirNumberAsks) {
  struct Case {
    std::uint64_t Count;
    const char* Nominative;
    const char* Accusative;
  };
  // The teens take the many form although they end in 2 to 4; 22 again the few.
  const Case cases[] = {
      {0, "0 kart", "0 kart"},     {1, "1 karta", "1 kartę"},     {2, "2 karty", "2 karty"},
      {4, "4 karty", "4 karty"},   {5, "5 kart", "5 kart"},       {12, "12 kart", "12 kart"},
      {14, "14 kart", "14 kart"},  {21, "21 kart", "21 kart"},    {22, "22 karty", "22 karty"},
      {25, "25 kart", "25 kart"},  {52, "52 karty", "52 karty"},  {112, "112 kart", "112 kart"},
      {104, "104 karty", "104 karty"},
  };
  // The last two digits decide for larger numbers: 112 goes with 12 and takes the many form, 104
  // takes the few. 21 takes the many form too, since only 1 itself is singular.
  for (const Case& c : cases) {
    EXPECT_EQ(CardCount(c.Count), c.Nominative) << c.Count;
    // The two cases differ only at 1, "karta" against "kartę"; the other rows check that the
    // accusative changes nothing else.
    EXPECT_EQ(CardCount(c.Count, CardsAccusative), c.Accusative) << c.Count;
  }
}

TEST(Plural, DuelsPointsAndTimesTakeTheFormTheirNumberAsks) {
  struct Case {
    std::uint64_t Count;
    const char* Duels;
    const char* Points;
    const char* Times;
  };
  const Case cases[] = {
      {1, "1 pojedynek", "1 punkt", "1 raz"},         {2, "2 pojedynki", "2 punkty", "2 razy"},
      {5, "5 pojedynków", "5 punktów", "5 razy"},     {12, "12 pojedynków", "12 punktów", "12 razy"},
      {22, "22 pojedynki", "22 punkty", "22 razy"},   {676, "676 pojedynków", "676 punktów", "676 razy"},
  };
  for (const Case& c : cases) {
    // The text begins with the number, so a failure names its case without an added message.
    EXPECT_EQ(Counted(c.Count, DuelsNominative), c.Duels);
    EXPECT_EQ(Counted(c.Count, PointsNominative), c.Points);
    // "razy" serves as both the few and the many form, so this column only tells 1 from the rest.
    EXPECT_EQ(Counted(c.Count, TimesNominative), c.Times);
  }
}

}  // namespace
