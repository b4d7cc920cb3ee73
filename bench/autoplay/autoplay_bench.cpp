// SPDX-License-Identifier: GPL-3.0-or-later
// Games played by auto-play on the headless table, from the deal to the
// question at the game's end: how many duels a game takes, how many never
// end (a game of War can go round for ever), and how long a whole game lasts
// at each pace. Deals come from clock readings spread over a day.
// Usage: bench_autoplay [games] [most duels]          the figures
//        bench_autoplay --find FROM TO [first second]  the first whole second
//          of the day whose deal ends within FROM to TO duels (for a test that
//          freezes the clock there)
//        bench_autoplay --game HH:MM:SS                how the deal of that
//          whole second goes
//        bench_autoplay --story [duels]                the story of a game of
//          that many duels (2,000 unless told): its memory and its cost
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/deal.h"
#include "table/driver.h"
#include "table/story/story.h"
#include "table/story/story_words.h"

namespace {

constexpr double ShotMs = 16;  // the shell's timer

struct TNoPictures : TCardPictures {
  void LoadCard(TImage, const std::string&) override {}
  void ShowBack(TImage) override {}
};

// Lets every notice close itself and ends the game at the last question.
struct TWatcher : TPerson {
  void ShowNotice(const std::string&) override { ++Notices; }
  bool AskYesNo(const std::string&) override { return false; }
  void ClickDealButton() override { Deal(); }
  void EndProgram() override { Ended = true; }
  void ShowScore(TSide, std::uint64_t) override {}
  std::function<void()> Deal;
  int Notices = 0;
  bool Ended = false;
};

struct TGameResult {
  bool Ended = false;
  int Duels = 0;
  long Shots = 0;
  int Notices = 0;
  bool PlayerLost = false;
};

// The story followed as the shell follows it, after every shot and command,
// each look timed.
struct TStoryWatch {
  TStory Story;
  long Looks = 0;
  std::chrono::nanoseconds Spent{0};
  void Look(const TTable& table, const TGame& game, long shots) {
    const auto start = std::chrono::steady_clock::now();
    Story.Follow(table, game, static_cast<std::uint64_t>(shots * ShotMs), false);
    Spent += std::chrono::steady_clock::now() - start;
    ++Looks;
  }
};

TGameResult Play(std::uint32_t clock, TPace pace, int mostDuels, TStoryWatch* story = nullptr) {
  TGame game;
  TWatcher person;
  TNoPictures pictures;
  TAutoPlay autoPlay;
  TAutoPlayPerson playing(person, autoPlay);
  TTable table(game, playing, pictures, [] { return std::string("/"); });
  TTableDriver driver(table, game, autoPlay);
  person.Deal = [&] { table.Button1Click([clock] { return clock; }); };
  driver.Pace = pace;
  autoPlay.Start();
  TGameResult result;
  while (!person.Ended && result.Duels < mostDuels) {
    ++result.Shots;
    const bool due = driver.Shot();
    if (story) story->Look(table, game, result.Shots);
    if (!due) continue;
    switch (driver.TakeCommand()) {
      case TAutoCommand::Deal: person.ClickDealButton(); break;
      case TAutoCommand::PlaceCard: table.Image1DblClick(TImage::Image2); break;
      case TAutoCommand::Duel: ++result.Duels; table.Button2Click(); break;
      case TAutoCommand::None: break;
    }
    if (story) story->Look(table, game, result.Shots);
  }
  result.Ended = person.Ended;
  result.Notices = person.Notices;
  result.PlayerLost = game.PlayerHand.empty();
  return result;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5))];
}

double Minutes(const TGameResult& game) { return (game.Shots * ShotMs + game.Notices * TAutoPlay::NoticeMs) / 60000; }

void Describe(int second, const TGameResult& game) {
  std::printf("%02d:%02d:%02d  ", second / 3600, second / 60 % 60, second % 60);
  if (!game.Ended) {
    std::printf("not ended after %d duels\n", game.Duels);
    return;
  }
  std::printf("%d duels, %d notices, the %s loses, %.2f min at \"Bardzo szybkie\"\n", game.Duels, game.Notices,
              game.PlayerLost ? "player" : "computer", Minutes(game));
}

int Find(int from, int to, int first) {
  for (int second = first; second < 86400; ++second) {
    const TGameResult game = Play(second * 1000u, TPace::VeryFast, to + 1);
    if (!game.Ended || game.Duels < from || game.Duels > to) continue;
    Describe(second, game);
    return 0;
  }
  std::fprintf(stderr, "no deal of the day ends within %d to %d duels\n", from, to);
  return 1;
}

int Game(const char* time) {
  int hours = 0, minutes = 0, seconds = 0;
  if (std::sscanf(time, "%d:%d:%d", &hours, &minutes, &seconds) != 3) return 2;
  const int second = (hours * 60 + minutes) * 60 + seconds;
  Describe(second, Play(second * 1000u, TPace::VeryFast, 10000));
  return 0;
}

// The deal of 12:00:00 goes round for ever: a game as long as asked for.
int Story(int duels) {
  TStoryWatch watch;
  const TGameResult game = Play(12 * 3600 * 1000u, TPace::VeryFast, duels, &watch);
  const TStory& story = watch.Story;
  const std::size_t history = story.Duels().capacity() * sizeof(TDuelRecord);
  std::printf("the story of a game of %d duels (%zu recorded, %llu wars, the deepest %llu)\n", game.Duels,
              story.Duels().size(), static_cast<unsigned long long>(story.Figures().Wars),
              static_cast<unsigned long long>(story.Figures().DeepestWar));
  std::printf("  memory: %zu bytes a duel, %zu bytes of history held (%.1f KiB), %zu bytes of the rest\n",
              sizeof(TDuelRecord), history, history / 1024.0, sizeof(TStory));
  std::printf("  following: %ld looks, %.0f ns a look on average\n", watch.Looks,
              static_cast<double>(watch.Spent.count()) / static_cast<double>(watch.Looks));
  // What the window does once per duel while shown: the words of the
  // summary and the figures (the chart's drawing is the shell's).
  const auto start = std::chrono::steady_clock::now();
  std::size_t length = 0;
  constexpr int Rounds = 1000;
  for (int i = 0; i < Rounds; ++i)
    length += SummaryWords(story).size() + FiguresWords(GameFigures(story, 0)).size();
  const double words = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  std::printf("  the summary and figures in words: %.1f us each time (%zu characters)\n", words / Rounds,
              length / Rounds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--story") return Story(argc > 2 ? std::atoi(argv[2]) : 2000);
  if (argc == 3 && std::string(argv[1]) == "--game") return Game(argv[2]);
  if (argc >= 4 && std::string(argv[1]) == "--find")
    return Find(std::atoi(argv[2]), std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 0);
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int mostDuels = argc > 2 ? std::atoi(argv[2]) : 10000;
  std::vector<double> duels, endedDuels;
  std::vector<std::uint32_t> endedClocks;
  for (int i = 0; i < games; ++i) {
    const std::uint32_t clock = static_cast<std::uint32_t>(std::uint64_t{86'400'000} * i / games);
    const TGameResult game = Play(clock, TPace::Normal, mostDuels);
    duels.push_back(game.Duels);
    if (!game.Ended) continue;
    endedDuels.push_back(game.Duels);
    endedClocks.push_back(clock);
  }
  const std::size_t open = duels.size() - endedDuels.size();
  std::printf("%d seeded games, each played to the question at its end or to %d duels\n", games, mostDuels);
  std::printf("duels per game, all games (one not ended counts %d): median %.0f, 90th percentile %.0f\n",
              mostDuels, Percentile(duels, 0.5), Percentile(duels, 0.9));
  std::printf("duels per game, the %zu ended: median %.0f, 90th percentile %.0f, most %.0f\n", endedDuels.size(),
              Percentile(endedDuels, 0.5), Percentile(endedDuels, 0.9), Percentile(endedDuels, 1));
  std::printf("not ended after %d duels: %zu of %d (%.1f %%)\n", mostDuels, open, games, 100.0 * open / games);
  std::printf("a whole ended game, minutes (%.0f ms a shot, each notice closing itself after %.1f s):\n", ShotMs,
              TAutoPlay::NoticeMs / 1000.0);
  const std::pair<const char*, TPace> paces[] = {
      {"Zwykłe", TPace::Normal}, {"Szybkie", TPace::Fast}, {"Bardzo szybkie", TPace::VeryFast}};
  for (const auto& [name, pace] : paces) {
    std::vector<double> minutes, perDuel;
    for (const std::uint32_t clock : endedClocks) {
      const TGameResult game = Play(clock, pace, mostDuels);
      minutes.push_back(Minutes(game));
      perDuel.push_back(game.Shots * ShotMs / game.Duels);
    }
    std::printf("  %-16s median %6.1f, 90th percentile %6.1f; %4.0f ms of motion a duel\n", name,
                Percentile(minutes, 0.5), Percentile(minutes, 0.9), Percentile(perDuel, 0.5));
  }
}
