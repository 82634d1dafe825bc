#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "progression/levels/GameLevelReward.h"
#include "progression/levels/ResourceSource.h"

#include <string>

namespace Marivel::Analytics {

// A reward was received: its source, name, amount and the player's balance after it. Rewards
// of the two energies, hard and story currency and experience are not sent.
class ResourceRewardedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  ResourceRewardedAnalyticsEvent(ResourceSource source, const std::string& itemId, int amount);
  explicit ResourceRewardedAnalyticsEvent(const GameLevelReward& reward)
      : ResourceRewardedAnalyticsEvent(reward.Source, reward.Id, reward.Amount) {}

  void Send() const override;

private:
  std::string itemId;
};

} // namespace Marivel::Analytics
