#pragma once

#include "backend/user/IPlayerDataService.h"

namespace Marivel {

// The player data through PlayFabUserManager; nothing waits for the answers.
class PlayFabPlayerDataService final : public IPlayerDataService {
public:
  void SaveCurrentCharacters(const std::map<std::string, std::string>& data) override;
  void UpdateUserAvatar(const std::string& avatarAddressable) override;
  void RefreshInventoryAndCurrencies() override;
  void RefreshPlayerExperience() override;
};

} // namespace Marivel
