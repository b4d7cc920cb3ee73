// SPDX-License-Identifier: GPL-3.0-or-later
// A game that goes round and a game finished at once, in words: the round
// as the story tells it, the questions that end a finish or stop auto-play,
// and the notice that sums up a finish.
#pragma once

#include <cstdint>
#include <string>

#include "model/repeat.h"
#include "table.h"

// "od pojedynku 2326 wszystko powtarza się co 676 pojedynków"
std::string LoopWords(const TLoop& loop);

// "Ta gra nie ma końca: od pojedynku 2326 wszystko powtarza się co 676
// pojedynków. Rozdać nowe karty?"
std::string LoopQuestion(const TLoop& loop);

// "Rozegrano 4000000 pojedynków, a ta gra ani się nie skończyła, ani nie
// zaczęła się powtarzać. Rozdać nowe karty?"
std::string UnfinishedQuestion(std::uint64_t duels);

// "Rozegrano 1388 pojedynków. Wygrane karty brałeś do ręki 12 razy i
// zarobiłeś 340 punktów, komputer 11 razy i zarobił 300 punktów."
std::string FinishedWords(std::uint64_t duels, const TRefills& player, const TRefills& computer);
