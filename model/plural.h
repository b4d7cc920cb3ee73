// SPDX-License-Identifier: GPL-3.0-or-later
// Counting in Polish: the noun after a number takes one of three forms.
#pragma once

#include <cstdint>
#include <string>

#include "texts.h"

// 1: One; 2 to 4, 22 to 24, … but not 12 to 14: Few; any other number: Many.
std::string_view PluralForm(std::uint64_t count, const TPluralForms& forms);

// The number and its noun: "1 pojedynek", "22 pojedynki", "5 pojedynków".
std::string Counted(std::uint64_t count, const TPluralForms& forms);

// "1 karta", "3 karty", "13 kart", "22 karty"; with CardsAccusative "1 kartę".
std::string CardCount(std::uint64_t count, const TPluralForms& forms = CardsNominative);
