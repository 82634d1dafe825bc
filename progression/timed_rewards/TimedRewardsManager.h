#pragma once

#include "foundation/common/Event.h"
#include "progression/timed_rewards/ITimedRewardsBackend.h"
#include "progression/timed_rewards/TimedReward.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

// The timed-reward chain: waits on the global timer for the next reward, tells views the time
// left and whether a reward is ready, and claims it through the backend. Main thread only.
class TimedRewardsManager {
public:
  using TimeSpan = std::chrono::system_clock::duration;

  TimedRewardsManager() = delete;

  static Common::Event<>& OnIsRewardAvailableChangedEvent();
  static Common::Event<>& OnTimeLeftToRewardChangedEvent();
  static TimeSpan TimeLeftToReward();
  static bool IsRewardAvailable();

  static void SetTimedRewardsManagerData(TimedRewardsManagerData data);
  static void SetBackend(std::shared_ptr<ITimedRewardsBackend> backend);
  // The account's step of the chain; nullopt without a chain or outside it.
  static std::optional<TimedReward> CurrentReward();
  static void StartWaitingForReward();
  // Claims the reward; onFailure (also when there is no backend) lets the caller close its blocker.
  static void GetReward(std::function<void(const TryGetTimedRewardResult&)> callback,
                        std::function<void(const std::string& error)> onFailure = nullptr);

private:
  static std::shared_ptr<PlayerAccount> Player();
  static void SetTimeLeftToReward(TimeSpan span);
  static void SetIsRewardAvailable(bool value);
};

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards
