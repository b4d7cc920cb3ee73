// SPDX-License-Identifier: GPL-3.0-or-later
// The story in words: the figures the story window lists, and the text a
// screen reader reads of its chart, a summary line and the same figures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "story.h"

// "Pojedynek 143: Ty 31 kart, komputer 21; prowadzisz od pojedynku 120"
std::string SummaryWords(const TStory& story);

struct TFigure {
  std::string_view Name;
  std::string Value;
};

// The current game's figures, then those since start-up.
std::vector<TFigure> GameFigures(const TStory& story, std::uint64_t nowMs);
std::vector<TFigure> SittingFigures(const TStory& story);

// Every figure as "name: value", one sentence each.
std::string FiguresWords(const std::vector<TFigure>& figures);

// "1:05", "1:02:05": hours only once there are any.
std::string PlayedWords(std::uint64_t ms);
