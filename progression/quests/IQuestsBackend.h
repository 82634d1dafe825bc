#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// The backend operations quests call. CompleteQuests raises QuestRewarded per quest, sends the
// analytics and runs the cloud script "completeQuests", which grants the rewards.
class IQuestsBackend {
public:
  virtual ~IQuestsBackend() = default;

  virtual void CompleteQuests(const std::vector<int>& questIds, std::function<void()> onSuccess,
                              std::function<void(const std::string& error)> onFailure) = 0;
  virtual void RefreshInventoryAndCurrencies() = 0;
  virtual void RefreshPlayerExperience() = 0;
};

} // namespace Marivel
