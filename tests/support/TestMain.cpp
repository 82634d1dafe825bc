#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Puts every static of the run back before each test, so tests never see each other's state.
// Tests run as a debug build whatever the compiler flags, so optimised and sanitizer builds see the
// same game (log on, debug content folders); a test of the release flavour says so itself.
class ResetStatics : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    engine::StaticResets::RunAll();
    engine::Application::SetDebugBuild(true);
  }
  void OnTestEnd(const testing::TestInfo&) override { engine::StaticResets::RunAll(); }
};

} // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The game's assets and content are found through the source folder. CTest names it; a test
  // program started by hand (from any folder) falls back to the tree it was built from.
#ifdef MARIVEL_SOURCE_DIR
  ::setenv("MARIVEL_SOURCE_DIR", MARIVEL_SOURCE_DIR, 0);
#endif
  // Every test program gets its own data folder, so no test ever writes the player's real profile.
  std::filesystem::path dataHome =
      std::filesystem::temp_directory_path() / ("marivel-tests-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataHome);
  ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  // Log lines only clutter a passing run; MARIVEL_TEST_LOG=1 shows them.
  const char* showLog = std::getenv("MARIVEL_TEST_LOG");
  engine::Debug::SetStderrEcho(showLog != nullptr && showLog[0] == '1');
  // A broken promise in the code stops the test program where it happened.
  engine::SetAssertAborts(true);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(dataHome, ignored);
  return result;
}
