// SPDX-License-Identifier: GPL-3.0-or-later
// The pace and the pause, shot by shot: a faster pace draws only positions of
// the normal motion, in order, and ends where it ends; a pause freezes the
// table and the next shot goes on from the same tick.
#include <algorithm>
#include <ostream>
#include <vector>

#include "table_fixture.h"
#include "table_run.h"

namespace {

// What one shot leaves on the screen and in the table's state.
struct TShown {
  TTableView View;
  TPhase Phase;
  int Step, PlayerPlaced, ComputerPlaced;
  bool operator==(const TShown&) const = default;
};

TShown Shown(const TTable& table) {
  return {table.View, table.Phase, table.Step, table.PlayerPlaced, table.ComputerPlaced};
}

struct TMotionCase {
  const char* Name;
  std::vector<int> PlayerPlays, ComputerPlays;
  bool Duel;  // the motion of the duel after both cards are out; else the two placements
};
void PrintTo(const TMotionCase& c, std::ostream* os) { *os << c.Name; }

class PacedMotion : public ::testing::TestWithParam<TMotionCase> {
 protected:
  // Readies the table at the normal pace, then starts the motion at `pace`.
  static void Start(TTableRun& run, TPace pace) {
    const TMotionCase& c = GetParam();
    run.game.PlayerHand = PlayedAs(c.PlayerPlays);
    run.game.ComputerHand = PlayedAs(c.ComputerPlays);
    run.table.Image1DblClick(TImage::Image2);
    if (c.Duel) {
      for (int i = 0; i < 42; ++i) run.Shot();
      ASSERT_TRUE(run.table.View.Image12.Visible);
      run.table.Button2Click();
    }
    run.driver.Pace = pace;
  }

  // What each shot draws until the table rests.
  static std::vector<TShown> Drawn(TTableRun& run) {
    std::vector<TShown> drawn;
    while (run.table.Phase != phIdle && drawn.size() < 200) {
      run.Shot();
      drawn.push_back(Shown(run.table));
    }
    return drawn;
  }

  static std::vector<TShown> Drawn(TPace pace) {
    TTableRun run;
    Start(run, pace);
    return Drawn(run);
  }
};

TEST_P(PacedMotion, AFasterPaceDrawsEveryPaceTicksOfTheNormalMotionAndEndsWhereItEnds) {
  const std::vector<TShown> normal = Drawn(TPace::Normal);
  ASSERT_GT(normal.size(), 30u);
  for (const TPace pace : {TPace::Fast, TPace::VeryFast}) {
    const std::size_t ticks = TicksPerShot(pace);
    const std::vector<TShown> drawn = Drawn(pace);
    ASSERT_EQ(drawn.size(), (normal.size() + ticks - 1) / ticks) << ticks << " ticks a shot";
    for (std::size_t shot = 0; shot < drawn.size(); ++shot)
      EXPECT_TRUE(drawn[shot] == normal[std::min((shot + 1) * ticks, normal.size()) - 1])
          << ticks << " ticks a shot: shot " << shot << " draws no position of the normal motion's tick "
          << (shot + 1) * ticks;
  }
}

TEST_P(PacedMotion, APauseFreezesTheTableAndGoesOnFromTheSameTick) {
  for (const TPace pace : {TPace::Normal, TPace::Fast, TPace::VeryFast}) {
    const std::vector<TShown> unpaused = Drawn(pace);
    TTableRun run;
    Start(run, pace);
    std::vector<TShown> drawn;
    for (int shot = 0; shot < 3; ++shot) {
      run.Shot();
      drawn.push_back(Shown(run.table));
    }
    run.driver.Paused = true;
    for (int shot = 0; shot < 50; ++shot) {
      run.Shot();
      ASSERT_TRUE(Shown(run.table) == drawn.back()) << "moved while paused, at " << TicksPerShot(pace) << "x";
    }
    run.driver.Paused = false;
    const std::vector<TShown> rest = Drawn(run);
    drawn.insert(drawn.end(), rest.begin(), rest.end());
    EXPECT_TRUE(drawn == unpaused) << "the pause changed the motion at " << TicksPerShot(pace) << "x";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PacedMotion,
                         ::testing::Values(TMotionCase{"Placements", {1}, {2}, false},
                                           TMotionCase{"PlayerTakes", {5}, {3}, true},
                                           TMotionCase{"ComputerTakes", {3}, {5}, true},
                                           TMotionCase{"War", {5, 7}, {18, 8}, true}),
                         [](const auto& test) { return std::string(test.param.Name); });

// At rest there is nothing to hurry: a shot is one tick, as at the normal
// pace, unless auto-play counts its rest, which runs at the chosen pace.
TEST(PacedRest, AShotAtRestIsOneTickUnlessAutoPlayCountsItsRest) {
  TTableRun run;
  int musicSteps = 0;
  run.table.MusicStep = [&musicSteps] {
    ++musicSteps;
    return true;
  };
  run.game.PlayerHand = PlayedAs({1});
  run.game.ComputerHand = PlayedAs({2});
  run.driver.Pace = TPace::VeryFast;
  run.table.Image1DblClick(TImage::Image2);
  while (run.table.Phase != phIdle) run.Shot();
  ASSERT_TRUE(run.table.Resting());

  musicSteps = 0;
  run.Shot();
  EXPECT_EQ(musicSteps, 1);

  run.autoPlay.Start();
  const int shots = TAutoPlay::RestTicks / TicksPerShot(TPace::VeryFast);
  for (int shot = 1; shot < shots; ++shot) EXPECT_FALSE(run.driver.Shot());
  EXPECT_TRUE(run.driver.Shot()) << "the rest is " << TAutoPlay::RestTicks << " ticks";
  EXPECT_EQ(musicSteps, 1 + TAutoPlay::RestTicks);
  EXPECT_EQ(run.driver.TakeCommand(), TAutoCommand::Duel);
}

}  // namespace
