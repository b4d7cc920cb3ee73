// SPDX-License-Identifier: GPL-3.0-or-later
// "Dokończ grę" over seeded deals, on the headless table with the story
// following every duel as the shell's does. Each deal is finished once as
// the key D finishes it (timed), and a deal still open is then played on to
// the end, a proven loop or the given most duels. Then the same deals with
// the house rule "Tasuj zebrane karty". Deals come from clock readings
// spread over a day, as the deal's own shuffle is seeded.
// Usage: bench_finish [deals] [most duels]     (10,000 and 10,000,000 unless told)
//        bench_finish --deal HH:MM:SS.mmm      how the deal of that clock reading goes
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/deal.h"
#include "model/repeat.h"
#include "table/driver.h"
#include "table/story/story.h"

namespace {

struct TNoPictures : TCardPictures {
  void LoadCard(TImage, const std::string&) override {}
  void ShowBack(TImage) override {}
};

// Closes every notice and answers every question with Nie.
struct TSilent : TPerson {
  void ShowNotice(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  void ClickDealButton() override { Deal(); }
  void EndProgram() override {}
  void ShowScore(TSide, std::uint64_t) override {}
  std::function<void()> Deal;
};

struct TDealResult {
  TFinishEnd End = TFinishEnd::Unfinished;
  std::uint64_t Duels = 0;       // of the game when it ended or was proven to go round
  TLoop Loop;
  double FirstFinishMs = 0;      // the finish a press of D makes
  std::size_t CheckBytes = 0;    // the most the loop check held
  double CheckBytesPerDuel = 0;  // ... and per duel of the game then
};

TDealResult Play(std::uint32_t clock, std::uint64_t mostDuels, bool shuffled) {
  TGame game;
  TSilent person;
  TNoPictures pictures;
  TTable table(game, person, pictures, [] { return std::string("/"); });
  TAutoPlay autoPlay;
  TTableDriver driver(table, game, autoPlay);
  TStory story;
  TDealResult result;
  person.Deal = [&] { table.Button1Click([clock] { return clock; }); };
  std::uint64_t now = 0;
  table.FinishStep = [&] {
    story.Follow(table, game, ++now, false);
    // Looked at now and then: the look is no part of a finish.
    if (now % 1024 != 0 && table.Loop() == std::nullopt) return;
    const std::size_t bytes = table.RepeatWatch().Bytes();
    if (bytes <= result.CheckBytes) return;
    result.CheckBytes = bytes;
    result.CheckBytesPerDuel = static_cast<double>(bytes) / static_cast<double>(table.GameDuels());
  };
  person.Deal();
  story.Follow(table, game, now, false);
  if (shuffled) table.ShuffleWon(true, [clock] { return clock; });
  const auto start = std::chrono::steady_clock::now();
  TFinished finished = driver.Finish();
  result.FirstFinishMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  while (finished.End == TFinishEnd::Unfinished && table.GameDuels() < mostDuels)
    finished = driver.Finish(mostDuels - table.GameDuels());
  result.End = finished.End;
  result.Duels = table.GameDuels();
  if (table.Loop()) result.Loop = *table.Loop();
  if (story.Duels().size() != result.Duels) std::fprintf(stderr, "the story lost duels: %zu of %llu\n",
                                                          story.Duels().size(), static_cast<unsigned long long>(result.Duels));
  return result;
}

// The loop check's own cost: the forced game of a deal to its proof, alone
// and watched, in ns a duel.
std::pair<double, double> CheckCost(std::uint32_t clock, std::uint64_t duels) {
  double ns[2] = {};
  for (int watched = 0; watched < 2; ++watched) {
    TGame game;
    Deal(game, [clock] { return clock; });
    TRepeatWatch watch;
    std::uint64_t played = 0;
    const auto start = std::chrono::steady_clock::now();
    while (played < duels && PlayToEmptyTable(game, played))
      if (watched && watch.See(game, played)) break;
    ns[watched] = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                  static_cast<double>(played);
  }
  return {ns[0], ns[1]};
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5))];
}

std::string ClockWords(std::uint32_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%03u", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
  return text;
}

void Describe(std::uint32_t clock, const TDealResult& deal) {
  std::printf("%s  ", ClockWords(clock).c_str());
  switch (deal.End) {
    case TFinishEnd::GameOver:
      std::printf("ends after %llu duels", static_cast<unsigned long long>(deal.Duels));
      break;
    case TFinishEnd::Loop:
      std::printf("goes round: proven at duel %llu, from duel %llu every %llu duels",
                  static_cast<unsigned long long>(deal.Loop.ProvenAt()), static_cast<unsigned long long>(deal.Loop.First),
                  static_cast<unsigned long long>(deal.Loop.Length));
      break;
    case TFinishEnd::Unfinished:
      std::printf("undecided after %llu duels", static_cast<unsigned long long>(deal.Duels));
      break;
  }
  std::printf("; D takes %.1f ms, the check holds at most %zu bytes (%.1f a duel)\n", deal.FirstFinishMs,
              deal.CheckBytes, deal.CheckBytesPerDuel);
}

void Line(const char* what, const std::vector<double>& values, double p) {
  std::printf("  %-34s median %9.0f, %2.0fth percentile %9.0f, most %9.0f\n", what, Percentile(values, 0.5), p * 100,
              Percentile(values, p), Percentile(values, 1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--deal") {
    unsigned h = 0, m = 0, s = 0, ms = 0;
    if (std::sscanf(argv[2], "%u:%u:%u.%u", &h, &m, &s, &ms) < 3) return 2;
    const std::uint32_t clock = ((h * 60 + m) * 60 + s) * 1000 + ms;
    Describe(clock, Play(clock, 10'000'000, false));
    return 0;
  }
  const int deals = argc > 1 ? std::atoi(argv[1]) : 10'000;
  const std::uint64_t mostDuels = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10'000'000;
  std::vector<double> proofs, rounds, ended, finishMs, bytes, longBytesPerDuel;
  std::vector<std::uint32_t> undecided;
  std::uint32_t slowest = 0;
  double slowestMs = -1;
  std::uint64_t slowestDuels = 0;
  for (int i = 0; i < deals; ++i) {
    const std::uint32_t clock = static_cast<std::uint32_t>(std::uint64_t{86'400'000} * i / deals);
    const TDealResult deal = Play(clock, mostDuels, false);
    finishMs.push_back(deal.FirstFinishMs);
    if (deal.FirstFinishMs > slowestMs) {
      slowestMs = deal.FirstFinishMs;
      slowest = clock;
      slowestDuels = deal.Duels;
    }
    bytes.push_back(static_cast<double>(deal.CheckBytes));
    if (deal.Duels >= 100'000) longBytesPerDuel.push_back(deal.CheckBytesPerDuel);
    if (deal.End == TFinishEnd::GameOver) ended.push_back(static_cast<double>(deal.Duels));
    if (deal.End == TFinishEnd::Loop) {
      proofs.push_back(static_cast<double>(deal.Loop.ProvenAt()));
      rounds.push_back(static_cast<double>(deal.Loop.Length));
    }
    if (deal.End == TFinishEnd::Unfinished) undecided.push_back(clock);
  }
  std::printf("%d seeded deals, each played until it ends or repeats, up to %llu duels\n", deals,
              static_cast<unsigned long long>(mostDuels));
  std::printf("  end: %zu; proven to go round: %zu; undecided: %zu\n", ended.size(), proofs.size(), undecided.size());
  for (const std::uint32_t clock : undecided) std::printf("    undecided: the deal of %s\n", ClockWords(clock).c_str());
  Line("duels of a game that ends", ended, 0.9);
  Line("duel of the proof", proofs, 0.9);
  Line("duels in a round", rounds, 0.9);
  std::printf("\"Dokończ grę\" (%llu duels at most), each deal from its deal:\n",
              static_cast<unsigned long long>(TTable::FinishDuels));
  std::printf("  %-34s median %9.2f, 99th percentile %9.2f, most %9.2f\n", "ms", Percentile(finishMs, 0.5),
              Percentile(finishMs, 0.99), Percentile(finishMs, 1));
  std::printf("  the slowest: the deal of %s\n", ClockWords(slowest).c_str());
  const auto [alone, watched] = CheckCost(slowest, slowestDuels);
  std::printf("  the loop check over its %llu duels: %.1f ns a duel (the forced game %.1f, watched %.1f)\n",
              static_cast<unsigned long long>(slowestDuels), watched - alone, alone, watched);
  std::printf("  the loop check, the most it held in a game: median %.0f bytes, most %.0f bytes\n",
              Percentile(bytes, 0.5), Percentile(bytes, 1));
  std::printf("  ... in the %zu games of 100,000 duels or more, per duel then: most %.2f bytes\n",
              longBytesPerDuel.size(), Percentile(longBytesPerDuel, 1));

  std::vector<double> shuffledEnded;
  int shuffledOpen = 0;
  for (int i = 0; i < deals; ++i) {
    const std::uint32_t clock = static_cast<std::uint32_t>(std::uint64_t{86'400'000} * i / deals);
    const TDealResult deal = Play(clock, mostDuels, true);
    if (deal.End == TFinishEnd::GameOver)
      shuffledEnded.push_back(static_cast<double>(deal.Duels));
    else
      ++shuffledOpen;
  }
  std::printf("with \"Tasuj zebrane karty\": %zu of %d end, %d not within %llu duels\n", shuffledEnded.size(), deals,
              shuffledOpen, static_cast<unsigned long long>(mostDuels));
  Line("duels of a game", shuffledEnded, 0.9);
}
