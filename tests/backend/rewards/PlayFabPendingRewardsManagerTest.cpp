/*
 * Checks that pending rewards are listed, collected by id and collected all at once, with each one
 * paid out a single time. Most tests run against the local server, which adds the rewards and
 * keeps the balances, so a grant is proved by comparing balances before and after. Collecting
 * answers with the rewards still left, and the inventory refresh that follows goes to a fake that
 * counts it.
 */
#include "backend/rewards/PlayFabPendingRewardsManager.h"

#include "tests/backend/cloudscript/FollowUpsFake.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using backendtest::LocalBackend;
using backendtest::RunFrames;
using Manager = Marivel::PlayFabPendingRewardsManager;

struct RewardsBackend : LocalBackend {
  int refreshes = 0;

  RewardsBackend() {
    auto followUps = std::make_shared<backendtest::FollowUpsFake>();
    // The refresh only counts and then reports completion at once, so work waiting for it can go
    // on.
    followUps->refreshInventoryAndCurrencies = [this](std::function<void()> done) {
      ++refreshes;
      if (done) done();
    };
    Marivel::PlayFabCloudScriptManager::SetFollowUps(followUps);
  }

  // A missing answer fails the test here but still returns an empty list, so the caller can carry
  // on.
  Manager::Rewards List() {
    std::optional<Manager::Rewards> list;
    Manager::GetPendingRewards([&](const Manager::Rewards& rewards) { list = rewards; });
    RunFrames();
    EXPECT_TRUE(list.has_value());
    return list.value_or(Manager::Rewards{});
  }

  // An empty optional means the callback never ran, as after a refusal; an empty list means the
  // collection succeeded and nothing is left.
  std::optional<Manager::Rewards> Collect(const std::string& id) {
    std::optional<Manager::Rewards> left;
    Manager::CollectPendingReward(id, [&](const Manager::Rewards& rewards) { left = rewards; });
    RunFrames();
    return left;
  }
};

TEST(PendingRewards, GrantedOnce) {
  RewardsBackend backend;
  ASSERT_TRUE(backend.List().empty());
  // The two SC amounts differ, so the balance shows which of them was granted.
  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "SC", 100, 3));
  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "HC", 7, 3));
  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "SC", 1000, 3));
  const auto before = backend.Balances();
  const auto shown = backend.List();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0].RewardId, shown[1].RewardId);

  // Collected from the list on show: the third reward stays the third even after the second left.
  ASSERT_TRUE(backend.Collect(shown[1].RewardId).has_value());
  const auto left = backend.Collect(shown[2].RewardId);
  ASSERT_TRUE(left.has_value());
  ASSERT_EQ(left->size(), 1u);
  EXPECT_EQ((*left)[0].RewardId, shown[0].RewardId);
  EXPECT_EQ(backend.Balances()["HC"], before.at("HC") + 7);
  // Only the 1000 has been paid; the 100 is still pending as the one reward left.
  EXPECT_EQ(backend.Balances()["SC"], before.at("SC") + 1000);

  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "HC", 3, 3));
  std::optional<Manager::Rewards> none;
  Manager::CollectAllPendingRewards([&](const Manager::Rewards& rewards) { none = rewards; });
  RunFrames();
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  // Collecting all adds the remaining 100 SC and the new 3 HC, giving 1000 + 100 and 7 + 3 over
  // the starting balances.
  EXPECT_EQ(backend.Balances()["SC"], before.at("SC") + 1100);
  EXPECT_EQ(backend.Balances()["HC"], before.at("HC") + 10);
  // Two single collections and one collection of all make three refreshes; listing causes none.
  EXPECT_EQ(backend.refreshes, 3);
}

TEST(PendingRewards, StaleIdRefused) {
  RewardsBackend backend;
  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "SC", 250, 3));
  const auto shown = backend.List();
  ASSERT_EQ(shown.size(), 1u);
  // Uses up the reward behind the listed id, which makes that id stale. The callback may be null.
  Manager::CollectAllPendingRewards(nullptr);
  RunFrames();
  const auto after = backend.Balances();
  engine::LogCapture log;
  EXPECT_FALSE(backend.Collect(shown[0].RewardId).has_value());
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Error, "failed to execute"));
  EXPECT_EQ(backend.Balances(), after);
}

TEST(PendingRewards, ReplaySameId) {
  RewardsBackend backend;
  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "HC", 5, 3));
  ASSERT_TRUE(backend.server->AddPendingReward(backend.playFabId, "HC", 50, 3));
  const auto shown = backend.List();
  const auto before = backend.Balances();
  // Set only after the list and the balances were fetched, because those calls reach the server
  // too and would use up the failure.
  backend.server->FailNextCalls(1);
  std::optional<Manager::Rewards> left;
  Manager::CollectPendingReward(shown[1].RewardId, [&](const Manager::Rewards& rewards) { left = rewards; });
  RunFrames();
  EXPECT_FALSE(left.has_value());
  backend.Reconnect();
  ASSERT_TRUE(left.has_value());
  // A gain of 50 and not 5 shows that the replay collected the chosen reward, and only once.
  EXPECT_EQ(backend.Balances()["HC"], before.at("HC") + 50);
  std::vector<nlohmann::json> arguments;
  for (std::size_t i = 0; i < backend.sent.bodies.size(); ++i) {
    if (backend.sent.bodies[i].value("FunctionName", std::string()) == Manager::COLLECT_PENDING_REWARD) {
      arguments.push_back(backend.sent.bodies[i]["FunctionParameter"]);
    }
  }
  // The failed send and its replay must carry the same id, passed as a bare JSON string.
  EXPECT_EQ(arguments, (std::vector<nlohmann::json>{shown[1].RewardId, shown[1].RewardId}));
}

TEST(PendingRewards, NoResultEmpty) {
  backendtest::ScriptedBackend backend;
  // The function succeeds but returns nothing; the callback must still run, with an empty list.
  backend.server->Script(Manager::GET_PENDING_REWARDS, std::nullopt);
  std::optional<Manager::Rewards> list;
  Manager::GetPendingRewards([&](const Manager::Rewards& rewards) { list = rewards; });
  RunFrames();
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(list->empty());
}

} // namespace
