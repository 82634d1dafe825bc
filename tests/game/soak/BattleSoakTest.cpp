// Many battles in one process, as a long play session has them: the shipped Level 0 against
// three bots with the local player scripted, each battle completed, torn down and left for a
// menu scene. After every tear-down no battle service is registered and no timer, routine or
// tween is left running; over a long run (MARIVEL_SOAK_BATTLES=200) the resident memory stays
// flat. CI plays a few battles; the memory bound needs at least 50 to mean anything.

#include "tests/game/soak/HeadlessBattle.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <numeric>

namespace Marivel {
namespace {

int BattlesToPlay() {
  if (const char* text = std::getenv("MARIVEL_SOAK_BATTLES")) {
    const int battles = std::atoi(text);
    if (battles > 0) {
      return battles;
    }
  }
  return 10;
}

// Resident memory with the allocator's free pages given back, so the figure follows what is
// still held rather than when the allocator happens to return pages.
long ResidentKilobytes() {
  ::malloc_trim(0);
  return Soak::StatusKilobytes("VmRSS");
}

double Average(const std::vector<long>& values, std::size_t from, std::size_t count) {
  return std::accumulate(values.begin() + static_cast<long>(from), values.begin() + static_cast<long>(from + count),
                         0.0) /
         static_cast<double>(count);
}

TEST(BattleSoakTest, ManyBattlesLeaveNoServiceNoTimerAndFlatMemory) {
  const int battles = BattlesToPlay();
  Soak::HeadlessBattle game;
  game.Prepare(Soak::ShippedLevel0(), Soak::ShippedQTERoot(), 3);
  // Logging is the game's own business; the soak only needs the figures, and a long run's
  // captured lines would themselves grow the memory.
  engine::Debug::SetEnabled(false);
  const auto idle = Soak::HeadlessBattle::RunningNow();

  std::vector<long> resident;
  for (int i = 0; i < battles; ++i) {
    SCOPED_TRACE("battle " + std::to_string(i + 1));
    ASSERT_TRUE(game.Start()) << "the battle never started";
    EXPECT_EQ(game.battle->GetPlayers().size(), 4u);
    ASSERT_TRUE(game.RunUntil([&] { return game.LevelCompleted(); }, 0.05f, 150.0f)) << "the level never ended";
    EXPECT_EQ(game.answers, 35) << "every local event was dispatched and answered";
    EXPECT_EQ(game.backend->calls.size(), 1u);
    ASSERT_TRUE(game.RunUntil([&] { return game.refresh->pending.size() == 2; }, 0.05f, 2.0f));
    const auto battle = game.battle;
    game.Leave();

    EXPECT_TRUE(battle->IsDisposed());
    EXPECT_EQ(Soak::HeadlessBattle::BattleServicesLeft(), std::vector<std::string>{});
    const auto running = Soak::HeadlessBattle::RunningNow();
    EXPECT_EQ(running.timers, idle.timers);
    EXPECT_EQ(running.routines, idle.routines);
    EXPECT_EQ(running.tweens, idle.tweens);
    resident.push_back(ResidentKilobytes());
  }

  if (battles >= 50) {
    // The first battles fill caches and pools that live for the whole run; after them, the
    // last ten battles may hold no more than 5% over the first ten measured.
    const std::size_t warmUp = 10;
    const double first = Average(resident, warmUp, 10);
    const double last = Average(resident, resident.size() - 10, 10);
    ::testing::Test::RecordProperty("first_resident_kB", static_cast<int>(first));
    ::testing::Test::RecordProperty("last_resident_kB", static_cast<int>(last));
    EXPECT_LE(last, first * 1.05) << "resident memory grew from " << first << " kB to " << last << " kB";
  }
}

} // namespace
} // namespace Marivel
