/*
 * Runs the wait-and-claim cycle of the timed rewards on one static state. StartWaitingForReward
 * works out the due time and registers it with GlobalTimer; ticks update the time left, and the
 * due callback marks the reward available. GetReward then asks the backend, and a granted answer
 * stores the next index and time in the account, clears availability and starts the next wait. The
 * chain data and the backend are to be set beforehand, as the first wait may need the chain and a
 * claim needs the backend.
 */
#include "progression/timed_rewards/TimedRewardsManager.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/time/Clock.h"
#include "progression/account/LocalAccount.h"
#include "foundation/timer/GlobalTimer.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

namespace {

// All mutable data sits in one struct, so the static reset clears it, listeners included, with a
// single assignment.
struct State {
  Common::Event<> onIsRewardAvailableChanged;
  Common::Event<> onTimeLeftToRewardChanged;
  TimedRewardsManagerData data;
  TimedRewardsManager::TimeSpan timeLeftToReward{};
  bool isRewardAvailable = false;
  // True from registering the timer event until it comes due; a second start in between returns at
  // once.
  bool isWaiting = false;
  int tickToken = 0;
  std::shared_ptr<ITimedRewardsBackend> backend;
  // Weak, so this cache does not keep the account alive; Player looks it up again once it has
  // expired.
  std::weak_ptr<PlayerAccount> player;
};

State& S() {
  static State state;
  static const bool registered = engine::StaticResets::Register("TimedRewardsManager", [] { state = State{}; });
  (void)registered;
  return state;
}

} // namespace

Common::Event<>& TimedRewardsManager::OnIsRewardAvailableChangedEvent() { return S().onIsRewardAvailableChanged; }
Common::Event<>& TimedRewardsManager::OnTimeLeftToRewardChangedEvent() { return S().onTimeLeftToRewardChanged; }
TimedRewardsManager::TimeSpan TimedRewardsManager::TimeLeftToReward() { return S().timeLeftToReward; }
bool TimedRewardsManager::IsRewardAvailable() { return S().isRewardAvailable; }

void TimedRewardsManager::SetTimedRewardsManagerData(TimedRewardsManagerData data) {
  S().data = std::move(data);
  // Printed from the state because the parameter has been moved from.
  engine::Debug::LogWarning("TimedRewardsManagerData: " + S().data.ToString());
}

void TimedRewardsManager::SetBackend(std::shared_ptr<ITimedRewardsBackend> backend) {
  S().backend = std::move(backend);
}

std::shared_ptr<PlayerAccount> TimedRewardsManager::Player() {
  auto player = S().player.lock();
  if (player == nullptr) {
    player = LocalAccount::Get();
    S().player = player;
  }
  return player;
}

std::optional<TimedReward> TimedRewardsManager::CurrentReward() {
  const auto player = Player();
  if (player == nullptr) {
    return std::nullopt;
  }
  const int index = player->TimedRewardsSaveData.Index;
  const auto& chain = S().data.RewardsData;
  if (index < 0 || static_cast<std::size_t>(index) >= chain.size()) {
    return std::nullopt;
  }
  return chain[static_cast<std::size_t>(index)];
}

void TimedRewardsManager::StartWaitingForReward() {
  State& state = S();
  if (state.isWaiting) {
    return;
  }
  const auto player = Player();
  CHECK_OR_RETURN_MSG(player != nullptr, void(), "TimedRewardsManager: no player account to wait for");
  GlobalTimer::TimePoint due{};
  if (player->TimedRewardsSaveData.HasTimeOfNextReward()) {
    due = player->TimedRewardsSaveData.TimeOfNextReward;
  } else if (const auto reward = CurrentReward()) {
    // With SecondsToWait 90 the reward is due 90 seconds after the account was created, however
    // late this runs.
    due = player->CreatedTimeUtc + std::chrono::duration_cast<GlobalTimer::TimeSpan>(
                                       std::chrono::duration<double>(static_cast<double>(reward->SecondsToWait)));
  } else {
    engine::Debug::LogWarning("TimedRewardsManager: no stored time and no chain step; nothing to wait for");
    return;
  }
  // Set before RegisterEvent, whose callback clears it; the other order could overwrite that
  // clearing.
  state.isWaiting = true;
  // Each new wait replaces the tick handler, so handlers do not pile up.
  GlobalTimer::OnTimeSpanTickEvent().Remove(state.tickToken);
  state.tickToken = GlobalTimer::OnTimeSpanTickEvent().Add([](GlobalTimerEventType type, GlobalTimer::TimeSpan left) {
    // Ticks of other timer event types must not change this time left.
    if (type == GlobalTimerEventType::TimedReward) {
      SetTimeLeftToReward(left);
    }
  });
  GlobalTimer::RegisterEvent(GlobalTimerEventType::TimedReward, due, [] {
    S().isWaiting = false;
    SetIsRewardAvailable(true);
    GlobalTimer::RemoveEventByType(GlobalTimerEventType::TimedReward);
  });
}

void TimedRewardsManager::GetReward(std::function<void(const TryGetTimedRewardResult&)> callback,
                                    std::function<void(const std::string& error)> onFailure) {
  const auto backend = S().backend;
  if (backend == nullptr) {
    engine::Debug::LogError("TimedRewardsManager.GetReward: no backend");
    if (onFailure) {
      onFailure("no backend");
    }
    return;
  }
  backend->TryGetTimedReward(
      [callback = std::move(callback)](const TryGetTimedRewardResult& result) {
        engine::Debug::LogWarning(result.ToString());
        if (result.GetReward) {
          if (const auto player = Player()) {
            // Must precede StartWaitingForReward, which takes the due time from this save data.
            player->TimedRewardsSaveData.Set(result.NextRewardIndex, result.TimeOfNextReward);
          }
          SetTimeLeftToReward(result.TimeOfNextReward - engine::Clock::UtcNow());
          SetIsRewardAvailable(false);
          StartWaitingForReward();
        }
        // Called last, and also when nothing was granted, so the caller sees the updated state and
        // can close its blocker either way.
        if (callback) {
          callback(result);
        }
      },
      [onFailure = std::move(onFailure)](const std::string& error) {
        engine::Debug::LogError("TimedRewardsManager.GetReward failed: " + error);
        if (onFailure) {
          onFailure(error);
        }
      });
}

void TimedRewardsManager::SetTimeLeftToReward(TimeSpan span) {
  // Stored before the event, since listeners read the value back through the getter.
  S().timeLeftToReward = span;
  S().onTimeLeftToRewardChanged.Invoke();
}

void TimedRewardsManager::SetIsRewardAvailable(bool value) {
  S().isRewardAvailable = value;
  S().onIsRewardAvailableChanged.Invoke();
}

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards
