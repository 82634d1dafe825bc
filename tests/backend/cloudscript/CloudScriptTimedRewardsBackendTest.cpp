/*
 * Follows a timed reward claim from the scripted server answer through the inventory refresh to
 * the caller. The backend object reaches the server through PlayFabCloudScriptManager, whose
 * follow-ups are replaced by a fake that keeps the refresh open until the test ends it. A second
 * case checks that a malformed answer reaches the failure callback alone.
 */
#include "backend/cloudscript/CloudScriptTimedRewardsBackend.h"

#include "tests/backend/cloudscript/FollowUpsFake.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult;
using backendtest::RunFrames;

TEST(CloudScriptTimedRewardsBackend, AnswersMergedRewardsOnceTheInventoryIsRefreshed) {
  backendtest::ScriptedBackend backend;
  // Both rows share Id and Source, so they merge into one reward: 50 + 25 = 75, read below as
  // "answer 1 75".
  backend.server->Script("tryGetTimedReward", nlohmann::json{{"NextRewardIndex", 1},
                                                             {"GetReward", true},
                                                             {"Rewards",
                                                              {{{"Id", "SC"}, {"Amount", 50}, {"Source", 7}},
                                                               {{"Id", "SC"}, {"Amount", 25}, {"Source", 7}}}},
                                                             {"TimeOfNextReward", "2024-01-01T00:00:00Z"}});
  std::vector<std::string> steps;
  Marivel::ICloudScriptFollowUps::Done refreshed;
  auto followUps = std::make_shared<backendtest::FollowUpsFake>();
  followUps->refreshInventoryAndCurrencies = [&](Marivel::ICloudScriptFollowUps::Done done) {
    steps.push_back("refresh");
    // The callback is kept instead of run, so the refresh stays unfinished and the caller must
    // still be waiting after RunFrames.
    refreshed = std::move(done);
  };
  PlayFabCloudScriptManager::SetFollowUps(followUps);

  CloudScriptTimedRewardsBackend timed;
  timed.TryGetTimedReward(
      [&steps](const TryGetTimedRewardResult& result) {
        steps.push_back("answer " + std::to_string(result.Rewards.size()) + " " +
                        std::to_string(result.Rewards[0].Amount));
      },
      nullptr);
  RunFrames();
  EXPECT_EQ(steps, (std::vector<std::string>{"refresh"}));
  // Calling an empty std::function throws, so the test stops here if the refresh was never
  // requested.
  ASSERT_TRUE(refreshed);
  refreshed();
  EXPECT_EQ(steps, (std::vector<std::string>{"refresh", "answer 1 75"}));
}

TEST(CloudScriptTimedRewardsBackend, UnreadableAnswerEndsInOnFailure) {
  backendtest::ScriptedBackend backend;
  // Rewards is a text where a list of rows is expected.
  backend.server->Script("tryGetTimedReward", nlohmann::json{{"Rewards", "none"}});
  int answers = 0;
  int failures = 0;
  // The temporary backend is gone before RunFrames, so the answer must not depend on that object
  // being alive.
  CloudScriptTimedRewardsBackend().TryGetTimedReward([&answers](const TryGetTimedRewardResult&) { ++answers; },
                                                     [&failures](const std::string&) { ++failures; });
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(failures, 1);
}

} // namespace
