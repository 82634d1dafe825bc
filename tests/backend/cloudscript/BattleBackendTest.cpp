/*
 * Runs BattleBackend against a local backend that answers for the server, so a level has to be
 * started through PlayFabCloudScriptManager before it can be completed or HP restored. Calls are
 * made first and judged after RunFrames, which lets the tests look at the moments when a
 * completion is still waiting for its answer.
 */
#include "backend/cloudscript/BattleBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using backendtest::RunFrames;

TEST(BattleBackend, CompletionThatFailsDuringTheDanceIsSentOnceItIsOver) {
  backendtest::LocalBackend backend;
  bool started = false;
  PlayFabCloudScriptManager::StartStoryLevel(0, "", [&started](const StartLevelResult& r) { started = r.CanStart; });
  RunFrames();
  ASSERT_TRUE(started);

  BattleBackend battle;
  // While the dance lasts, the failed completion is held back in silence: neither callback runs
  // and no popup opens.
  backend.application->IsDancing = true;
  // One failure only, so the second send gets through and the count below ends at 2.
  backend.server->FailNextCalls(1);
  int answers = 0;
  std::vector<GameLevelReward> rewards;
  std::vector<std::string> failures;
  battle.CompleteLevel(
      0, RatingLetters::A, GameMode::Story, {101},
      [&](std::vector<GameLevelReward> received) {
        ++answers;
        rewards = std::move(received);
      },
      [&failures](const std::string& error) { failures.push_back(error); });
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(backend.OpenPopups(), 0);

  backend.application->IsDancing = false;
  RunFrames();
  RunFrames();
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(rewards.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(backend.sent.Count("completeLevel"), 2);
  // The exact balance would show a reward that was paid for both sends.
  EXPECT_EQ(backend.Balances().at("SC"), 545);
}

TEST(BattleBackend, RestoreAnswersAndARefusedCompletionReachesOnFailure) {
  backendtest::LocalBackend backend;
  // HP is restored inside a started level only.
  PlayFabCloudScriptManager::StartStoryLevel(0, "", [](const StartLevelResult&) {});
  RunFrames();
  BattleBackend battle;
  std::vector<bool> restored;
  battle.TryRestoreHP([&restored](bool r) { restored.push_back(r); }, nullptr);
  RunFrames();
  EXPECT_EQ(restored, (std::vector<bool>{true}));

  int answers = 0;
  std::vector<std::string> failures;
  // Level 0 was started as a story level, and completing it as Multiplayer is refused, which must
  // reach the caller without a popup.
  battle.CompleteLevel(
      0, RatingLetters::A, GameMode::Multiplayer, {}, [&answers](auto) { ++answers; },
      [&failures](const std::string& error) { failures.push_back(error); });
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(backend.OpenPopups(), 0);
}

} // namespace
