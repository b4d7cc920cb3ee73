// SPDX-License-Identifier: GPL-3.0-or-later
#include "loop_words.h"

#include "model/plural.h"
#include "model/texts.h"

// Joins fixed Polish texts with numbers into the sentences shown to the player; the loop question
// is built around LoopWords, and both questions close with the same text.
std::string LoopWords(const TLoop& loop) {
  return std::string(LoopFromText) + std::to_string(loop.First) + std::string(LoopEveryText) +
         Counted(loop.Length, DuelsNominative);
}

std::string LoopQuestion(const TLoop& loop) {
  // LoopWords ends without a full stop, so it is added here.
  return std::string(EndlessBefore) + LoopWords(loop) + "." + std::string(DealAgainQuestion);
}

std::string UnfinishedQuestion(std::uint64_t duels) {
  return std::string(PlayedText) + Counted(duels, DuelsNominative) + std::string(NoEndNoRepeatText) +
         std::string(DealAgainQuestion);
}

std::string FinishedWords(std::uint64_t duels, const TRefills& player, const TRefills& computer) {
  // Both refills share one type: swapped arguments would compile and credit each side with the
  // other's points.
  return std::string(PlayedText) + Counted(duels, DuelsNominative) + std::string(PlayerRefillsText) +
         Counted(player.Count, TimesNominative) + std::string(PlayerEarnedText) +
         Counted(player.Points, PointsNominative) + std::string(ComputerRefillsText) +
         Counted(computer.Count, TimesNominative) + std::string(ComputerEarnedText) +
         Counted(computer.Points, PointsNominative) + ".";
}
