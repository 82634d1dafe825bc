#pragma once

#include "backend/user/IPlayerDataService.h"
#include "progression/quests/IQuestsBackend.h"

#include <functional>
#include <memory>

namespace Marivel {

// The quests' backend: "completeQuests" through PlayFabCloudScriptManager; the two refreshes go
// to the player data service (logged and skipped when not given).
class CloudScriptQuestsBackend final : public IQuestsBackend {
public:
  explicit CloudScriptQuestsBackend(std::shared_ptr<IPlayerDataService> userData = nullptr)
      : userData(std::move(userData)) {}

  void CompleteQuests(const std::vector<int>& questIds, std::function<void()> onSuccess,
                      std::function<void(const std::string& error)> onFailure) override;
  void RefreshInventoryAndCurrencies() override;
  void RefreshPlayerExperience() override;

private:
  std::shared_ptr<IPlayerDataService> userData;
};

} // namespace Marivel
