// SPDX-License-Identifier: GPL-3.0-or-later
// The round, the questions and the summing-up of a finish in words, each
// number with the form of its noun.
#include <gtest/gtest.h>

#include "table/loop_words.h"

namespace {

TEST(LoopWords, TheRoundTheQuestionsAndTheSummaryInPolish) {
  EXPECT_EQ(LoopWords({2326, 676}), "od pojedynku 2326 wszystko powtarza się co 676 pojedynków");
  EXPECT_EQ(LoopQuestion({2, 22}),
            "Ta gra nie ma końca: od pojedynku 2 wszystko powtarza się co 22 pojedynki. Rozdać nowe karty?");
  EXPECT_EQ(UnfinishedQuestion(4'000'000),
            "Rozegrano 4000000 pojedynków, a ta gra ani się nie skończyła, ani nie zaczęła się powtarzać. "
            "Rozdać nowe karty?");
  EXPECT_EQ(FinishedWords(1388, {12, 340}, {11, 300}),
            "Rozegrano 1388 pojedynków. Wygrane karty brałeś do ręki 12 razy i zarobiłeś 340 punktów, "
            "komputer 11 razy i zarobił 300 punktów.");
  EXPECT_EQ(FinishedWords(1, {1, 2}, {0, 0}),
            "Rozegrano 1 pojedynek. Wygrane karty brałeś do ręki 1 raz i zarobiłeś 2 punkty, "
            "komputer 0 razy i zarobił 0 punktów.");
}

}  // namespace
