// The game binary as a player (or a script) starts it: headless, straight into a level, danced by
// autoplay against the local backend in a fresh data folder; then again on the same folder, which
// must find the level completed and the same account.

#include "tests/app/support/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Marivel::Testing::GameProcess;
using Marivel::Testing::GameRun;

class AutoplayTest : public testing::Test {
protected:
  void SetUp() override {
    dataDir = fs::temp_directory_path() / ("marivel-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    ASSERT_TRUE(fs::exists(GameProcess::Binary())) << "build the marivel target first: " << GameProcess::Binary();
  }

  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  GameRun Start(const std::string& options) const { return GameProcess::Start(dataDir, options); }

  fs::path dataDir;
};

TEST_F(AutoplayTest, DancesALevelPrintsTheResultAndTheNextRunFindsItCompleted) {
  // The progress is read from the account after start-up (the log is off in release builds).
  const std::regex progressLine(R"((^|\n)Progress: account (\S+), completed levels: ([^\n]*)\n)");
  std::smatch progress;
  const GameRun fresh = Start("--headless --print-progress");
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  ASSERT_TRUE(std::regex_search(fresh.out, progress, progressLine)) << fresh.out;
  const std::string accountId = progress[2];
  EXPECT_EQ(progress[3], "none");

  const GameRun first = Start("--headless --autoplay --level 0");
  ASSERT_EQ(first.exitCode, 0) << first.ErrTail();
  const std::regex resultLine(R"((^|\n)Result: level 0, letter ([CBAS]), score (\d+), max combo (\d+), passed\n)");
  std::smatch result;
  ASSERT_TRUE(std::regex_search(first.out, result, resultLine)) << first.out;
  const std::string letter = result[2];
  // Every marker was hit on time: the whole level is one combo and scores.
  EXPECT_GT(std::stoi(result[3]), 0);
  EXPECT_GT(std::stoi(result[4]), 20);

  // The completion was saved by the local backend, and the same account logs in again.
  const GameRun next = Start("--headless --autoplay --level 1");
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_NE(next.out.find("Result: level 1, letter "), std::string::npos) << next.out;
  const GameRun after = Start("--headless --print-progress");
  ASSERT_EQ(after.exitCode, 0) << after.err;
  ASSERT_TRUE(std::regex_search(after.out, progress, progressLine)) << after.out;
  EXPECT_EQ(progress[2], accountId);
  EXPECT_EQ(progress[3].str().rfind("0 (" + letter + "), 1 (", 0), 0u) << progress[3];
}

TEST_F(AutoplayTest, ARunThatCannotReachItsResultSaysWhyAndFails) {
  struct Case {
    std::string options;
    int exitCode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"--headless --autoplay --level 999", 1, "there is no level 999 in the levels database"},
      // Game time runs out long before the level's end.
      {"--headless --autoplay --level 0 --after 3", 1, "did not reach its result within 3 s of game time"},
      {"--headless --autoplay", 2, "--autoplay needs --level N"},
  };
  for (const auto& c : cases) {
    const GameRun run = Start(c.options);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.options;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.options << "\n" << run.err.substr(0, 500);
    EXPECT_EQ(run.out.find("Result:"), std::string::npos) << c.options;
  }
}

} // namespace
