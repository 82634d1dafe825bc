/*
 * Checks the cycle of timed rewards: waiting, becoming available, claiming and waiting again. The
 * due time comes from the account's saved data or, on a fresh account, from its creation time plus
 * the first step's wait, and it ends up in a GlobalTimer event. The tests move a fake clock until
 * that event is due, then claim through a fake backend whose answer sets the next step and time.
 * The last test reads saved data from JSON on its own, without the fixture.
 */
#include "progression/timed_rewards/TimedRewardsManager.h"

#include "engine/core/Engine.h"
#include "engine/time/Clock.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/timer/GlobalTimer.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {
namespace {

using Common::Serialization::JsonSerializer;
using namespace std::chrono_literals;

class FakeTimedRewardsBackend : public ITimedRewardsBackend {
public:
  void TryGetTimedReward(std::function<void(const TryGetTimedRewardResult&)> onResult,
                         std::function<void(const std::string&)> onFailure) override {
    if (fail) {
      onFailure("offline");
    } else {
      onResult(result);
    }
  }
  bool fail = false;
  TryGetTimedRewardResult result;
};

class TimedRewardsManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The clock is set first because the account's creation time and the due times below are all
    // measured from start.
    engine::Clock::SetUtcNow(start);
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    account->SetCreatedTime(start - 10s);
    // Two steps: 30 seconds for 50 SC, then 60 seconds with no rewards. The tests count on these
    // waits.
    TimedRewardsManager::SetTimedRewardsManagerData(JsonSerializer::Deserialize<TimedRewardsManagerData>(
        R"({"RewardsData":[{"SecondsToWait":30,"Rewards":[{"Id":"SC","Amount":50}]},{"SecondsToWait":60,"Rewards":[]}]})"));
    TimedRewardsManager::SetBackend(backend);
    TimedRewardsManager::OnIsRewardAvailableChangedEvent().Add([this] { ++availabilityChanges; });
  }

  // Moves the clock and the engine together in ten steps of 100 ms per second. Advancing the clock
  // alone would run no frames, and ticking alone would leave the UTC time where it was.
  void Seconds(int count) {
    for (int i = 0; i < count * 10; ++i) {
      engine::Clock::Advance(100ms);
      engine::Engine::Tick(0.1f);
    }
  }

  const std::chrono::system_clock::time_point start = std::chrono::system_clock::time_point{} + 24h * 20000;
  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<FakeTimedRewardsBackend> backend = std::make_shared<FakeTimedRewardsBackend>();
  int availabilityChanges = 0;
};

TEST_F(TimedRewardsManagerTest, FreshAccountWaitsFromCreationPlusTheFirstStep) {
  TimedRewardsManager::StartWaitingForReward();
  TimedRewardsManager::StartWaitingForReward(); // a second call while waiting changes nothing
  const auto event = GlobalTimer::GetEventByType(GlobalTimerEventType::TimedReward);
  ASSERT_NE(event, nullptr);
  // Created 10 seconds before start with a first wait of 30, so 20 seconds remain.
  EXPECT_EQ(event->TargetDateTimeUtc(), start + 20s);
  Seconds(3);
  EXPECT_FALSE(TimedRewardsManager::IsRewardAvailable());
  // Three of the 20 seconds have passed, which leaves about 17.
  EXPECT_GT(TimedRewardsManager::TimeLeftToReward(), 15s);
  // Brings the total to 23 seconds, past the due time; availability must have changed just once by
  // then.
  Seconds(20);
  EXPECT_TRUE(TimedRewardsManager::IsRewardAvailable());
  EXPECT_EQ(availabilityChanges, 1);
}

TEST_F(TimedRewardsManagerTest, StoredTimeWinsAndAClaimStartsTheNextWait) {
  // The saved time is due at 5 seconds, while the creation time would give 20. Being available
  // after 7 seconds therefore shows that the saved one was used.
  account->SetTimedRewardsSaveData(TimedRewardsSaveData{0, start + 5s});
  TimedRewardsManager::StartWaitingForReward();
  Seconds(7);
  ASSERT_TRUE(TimedRewardsManager::IsRewardAvailable());
  // The answer moves the account to index 1, the 60-second step, and sets the next due time 60
  // seconds from the current clock.
  backend->result = TryGetTimedRewardResult{
      1, true, {GameLevelReward("SC", 50, ResourceSource::TimedReward)}, engine::Clock::UtcNow() + 60s};
  int results = 0;
  TimedRewardsManager::GetReward([&](const TryGetTimedRewardResult& result) {
    ++results;
    // By the time the caller hears of the claim, the reward is already marked as taken, so a
    // callback sees the new state.
    EXPECT_FALSE(TimedRewardsManager::IsRewardAvailable());
    EXPECT_EQ(result.Rewards.size(), 1u);
  });
  EXPECT_EQ(results, 1);
  EXPECT_EQ(account->TimedRewardsSaveData.Index, 1);
  EXPECT_EQ(TimedRewardsManager::CurrentReward()->SecondsToWait, 60.0f);
  const auto event = GlobalTimer::GetEventByType(GlobalTimerEventType::TimedReward);
  ASSERT_NE(event, nullptr);
  // The new wait must aim at the time the backend sent, as now saved on the account.
  EXPECT_EQ(event->TargetDateTimeUtc(), account->TimedRewardsSaveData.TimeOfNextReward);
}

TEST_F(TimedRewardsManagerTest, FailedClaimReportsFailureAndChangesNothing) {
  backend->fail = true;
  bool failed = false;
  TimedRewardsManager::GetReward([](const TryGetTimedRewardResult&) { ADD_FAILURE(); },
                                 [&](const std::string&) { failed = true; });
  // The backend answers inside GetReward, so the flag is already set here; the index stays at 0
  // because nothing was claimed.
  EXPECT_TRUE(failed);
  EXPECT_EQ(account->TimedRewardsSaveData.Index, 0);
}

TEST(TimedRewardsSaveDataTest, ReadsIndexAndIsoTime) {
  const auto data = JsonSerializer::Deserialize<TimedRewardsSaveData>(
      R"({"Index":2,"TimeOfNextReward":"2021-03-04T05:06:07.1234567Z"})");
  EXPECT_EQ(data.Index, 2);
  EXPECT_TRUE(data.HasTimeOfNextReward());
  // All seven fractional digits come back, so the time isn't cut to milliseconds or microseconds
  // on the way.
  EXPECT_EQ(data.ToString(), "Index: 2, TimeOfNextReward: 2021-03-04T05:06:07.1234567Z");
  // An empty object has no due time, the case in which the manager falls back on the creation
  // time.
  EXPECT_FALSE(JsonSerializer::Deserialize<TimedRewardsSaveData>("{}").HasTimeOfNextReward());
}

} // namespace
} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards
