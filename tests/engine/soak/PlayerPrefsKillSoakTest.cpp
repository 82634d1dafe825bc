// The preferences store killed at random moments while it saves: the file must always open, and
// every save reported done must be there afterwards.
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/soak/KillWhileWorking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// Long enough that a save takes a while to write, so kills land inside writes too.
std::string Payload(std::int64_t step) {
  return "save " + std::to_string(step) + " " + std::string(600, 'a' + step % 26);
}

// Saves step after step, each a new key plus the counter, until killed.
void SaveForever(const fs::path& folder, const soaktest::Report& report) {
  PlayerPrefs::SetDataFolder(folder);
  for (std::int64_t step = PlayerPrefs::GetInt("Counter", -1) + 1; step < 1'000'000; ++step) {
    PlayerPrefs::SetString("Save" + std::to_string(step), Payload(step));
    PlayerPrefs::SetInt("Counter", static_cast<int>(step));
    if (PlayerPrefs::Save()) report(step);
  }
}

TEST(PlayerPrefsKillSoak, EverySaveReportedDoneSurvivesAKillAndTheFileAlwaysOpens) {
  const fs::path folder = fs::temp_directory_path() / ("marivel-prefs-soak-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::mt19937 random(20261227);
  std::uniform_int_distribution<int> pauseMicros(0, 20000);
  std::int64_t counter = -1; // the last step found on disk
  const int iterations = soaktest::Iterations(12);
  for (int iteration = 0; iteration < iterations; ++iteration) {
    const auto pause = std::chrono::microseconds(pauseMicros(random));
    SCOPED_TRACE("iteration " + std::to_string(iteration) + ", killed " + std::to_string(pause.count()) +
                 " us after the first save");
    const auto run =
        soaktest::RunAndKill([&folder](const soaktest::Report& report) { SaveForever(folder, report); }, pause,
                             /*afterFirstReport=*/true);
    ASSERT_TRUE(run.startedInTime);
    ASSERT_TRUE(run.killed) << "the child ended by itself with " << run.exitCode;

    LogCapture log;
    PlayerPrefs::SetDataFolder(folder);
    const std::int64_t found = PlayerPrefs::GetInt("Counter", -1);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << "the file did not read cleanly";
    EXPECT_FALSE(fs::exists(folder / "prefs.json.corrupt"));
    // The last save reported done is there; one more may have landed before its report was sent.
    const std::int64_t last = run.reported.empty() ? counter : run.reported.back();
    EXPECT_GE(found, last);
    EXPECT_LE(found, last + 1);
    for (std::int64_t step = 0; step <= found; ++step) {
      ASSERT_EQ(PlayerPrefs::GetString("Save" + std::to_string(step)), Payload(step)) << "save " << step << " is lost";
    }
    counter = std::max(counter, found);
  }
  EXPECT_GT(counter, 0) << "no save finished in any run";
  fs::remove_all(folder);
}

} // namespace
