// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the person at the screen and the picture loader, so that the
// table can be driven headless, one call and one tick at a time.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/person.h"
#include "table/table.h"

// Answers the Yes/No questions from a queue and records every text shown, in
// order. A modal dialog keeps the timer ticking; WhileWaiting plays that part.
class TFakePerson : public TPerson {
 public:
  explicit TFakePerson(TGame& game, TClock clock = [] { return 4242u; })
      : Game(game), Clock(std::move(clock)) {}

  void ShowNotice(const std::string& text) override {
    Shown.push_back(text);
    Wait();
  }
  bool AskYesNo(const std::string& text) override {
    Shown.push_back(text);
    Wait();
    if (Answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return false;
    }
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  // The deal command of the table the fixture attaches.
  void ClickDealButton() override {
    ++Deals;
    Table->Button1Click(Clock);
  }
  void EndProgram() override { Ended = true; }
  void ShowScore(TSide side, std::uint64_t score) override { Scores.emplace_back(side, score); }

  TGame& Game;
  TTable* Table = nullptr;
  TClock Clock;
  std::deque<bool> Answers;
  std::function<void()> WhileWaiting;
  std::vector<std::string> Shown;
  std::vector<std::pair<TSide, std::uint64_t>> Scores;
  int Deals = 0;
  bool Ended = false;

 private:
  void Wait() {
    if (WhileWaiting) WhileWaiting();
  }
};

// Records every load (an empty path: the card back); a path in Failing throws as an unreadable file does.
class TFakePictures : public TCardPictures {
 public:
  void LoadCard(TImage image, const std::string& path) override {
    Loads.emplace_back(image, path);
    if (Failing.count(path)) throw std::runtime_error("cannot load " + path);
  }
  void ShowBack(TImage image) override { Loads.emplace_back(image, std::string()); }
  std::vector<std::pair<TImage, std::string>> Loads;
  std::set<std::string> Failing;
};
