// SPDX-License-Identifier: GPL-3.0-or-later
#include "story_words.h"

#include <cstdio>

#include "model/plural.h"
#include "model/texts.h"
#include "table/loop_words.h"

// The line is built left to right: the duel or new-game words, both counts, then exactly one
// ending, which is the winner, level, or the leader with a duel number.
std::string SummaryWords(const TStory& story) {
  if (!story.Dealt()) return std::string(NotDealtSpoken);
  const std::size_t duels = story.Duels().size();
  std::string text = duels ? std::string(DuelNumberSpoken) + std::to_string(duels) : std::string(NewGameSpoken);
  const TCounts counts = story.Counts();
  text += std::string(YouSpoken) + CardCount(counts.Player) + std::string(ComputerHasSpoken) +
          std::to_string(counts.Computer);
  const TSide winner = story.Figures().Winner;
  // The winner goes first because Lead() looks at the counts alone and would still name a leader
  // once the game is over.
  if (winner != TSide::Tie) return text + std::string(winner == TSide::Player ? PlayerWonGameSpoken : ComputerWonGameSpoken);
  const TLead lead = story.Lead();
  // A level lead carries Since 0, which is no duel's number, so it returns before the number is
  // added.
  if (lead.Leader == TSide::Tie) return text + std::string(LevelSpoken);
  return text + std::string(lead.Leader == TSide::Player ? PlayerLeadsSpoken : ComputerLeadsSpoken) +
         std::to_string(lead.Since);
}

std::vector<TFigure> GameFigures(const TStory& story, std::uint64_t nowMs) {
  const TGameFigures& game = story.Figures();
  // PlayedMs adds the time since the last Follow while the game runs, so the figure is right
  // between ticks. The shuffle rule is tested before the loop, as a repeat proves nothing under
  // it.
  return {
      {DuelsLabel, std::to_string(story.Duels().size())},
      {WarsLabel, std::to_string(game.Wars)},
      {DeepestWarLabel, std::to_string(game.DeepestWar)},
      {LongestRunsLabel, std::string(PlayerLegend) + " " + std::to_string(game.LongestPlayerRun) +
                             std::string(ComputerHasSpoken) + std::to_string(game.LongestComputerRun)},
      {TimePlayedLabel, PlayedWords(story.PlayedMs(nowMs))},
      {LoopLabel, story.ShufflesWon() ? std::string(LoopUnwatchedText)
                  : story.Loop()      ? LoopWords(*story.Loop())
                                      : std::string(NoLoopText)},
  };
}

std::vector<TFigure> SittingFigures(const TStory& story) {
  // A new deal leaves these counts alone; only TStory::Lose raises them.
  return {
      {GamesWonLabel, std::to_string(story.Sitting().Won)},
      {GamesLostLabel, std::to_string(story.Sitting().Lost)},
  };
}

std::string FiguresWords(const std::vector<TFigure>& figures) {
  std::string text;
  for (const TFigure& figure : figures) {
    // The space goes before every figure but the first, so none trails; an empty list gives an
    // empty text.
    if (!text.empty()) text += ' ';
    text.append(figure.Name).append(ValueSeparator).append(figure.Value).append(".");
  }
  return text;
}

std::string PlayedWords(std::uint64_t ms) {
  // Part seconds are dropped: 3,725,999 ms gives 3725 s, told as "1:02:05".
  const std::uint64_t seconds = ms / 1000;
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
  else
    std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
  return text;
}
