#pragma once

#include "progression/quests/IQuestsBackend.h"

#include <functional>

namespace Marivel {

// The quests' backend: "completeQuests" through PlayFabCloudScriptManager; the two refreshes go
// to the player data service's functions (logged and skipped when not given).
class CloudScriptQuestsBackend final : public IQuestsBackend {
public:
  CloudScriptQuestsBackend(std::function<void()> refreshInventoryAndCurrencies = nullptr,
                           std::function<void()> refreshPlayerExperience = nullptr)
      : refreshInventory(std::move(refreshInventoryAndCurrencies)), refreshExperience(std::move(refreshPlayerExperience)) {}

  void CompleteQuests(const std::vector<int>& questIds, std::function<void()> onSuccess,
                      std::function<void(const std::string& error)> onFailure) override;
  void RefreshInventoryAndCurrencies() override;
  void RefreshPlayerExperience() override;

private:
  std::function<void()> refreshInventory;
  std::function<void()> refreshExperience;
};

} // namespace Marivel
