#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Puts every static of the run back before each test, so tests never see each other's state.
class ResetStatics : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::StaticResets::RunAll(); }
  void OnTestEnd(const testing::TestInfo&) override { engine::StaticResets::RunAll(); }
};

} // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Log lines only clutter a passing run; MARIVEL_TEST_LOG=1 shows them.
  const char* showLog = std::getenv("MARIVEL_TEST_LOG");
  engine::Debug::SetStderrEcho(showLog != nullptr && showLog[0] == '1');
  testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  return RUN_ALL_TESTS();
}
