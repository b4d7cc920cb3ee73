// SPDX-License-Identifier: GPL-3.0-or-later
#include "plural.h"

// Picks the noun form from the last two digits of a count and joins it to the number.
std::string_view PluralForm(std::uint64_t count, const TPluralForms& forms) {
  if (count == 1) return forms.One;
  const std::uint64_t units = count % 10;
  // 112 gives tens 1, hence Many; 22 gives tens 2 and units 2, hence Few.
  const std::uint64_t tens = count % 100 / 10;
  return tens != 1 && units >= 2 && units <= 4 ? forms.Few : forms.Many;
}

std::string Counted(std::uint64_t count, const TPluralForms& forms) {
  return std::to_string(count) + " " + std::string(PluralForm(count, forms));
}

std::string CardCount(std::uint64_t count, const TPluralForms& forms) { return Counted(count, forms); }
