#pragma once

#include <map>
#include <string>

namespace Marivel {

// The player-data half of the account's and the quests' backends: user data, the avatar and the
// refreshes of what the server changed. PlayFabPlayerDataService in the game.
class IPlayerDataService {
public:
  virtual ~IPlayerDataService() = default;

  virtual void SaveCurrentCharacters(const std::map<std::string, std::string>& data) = 0;
  virtual void UpdateUserAvatar(const std::string& avatarAddressable) = 0;
  virtual void RefreshInventoryAndCurrencies() = 0;
  virtual void RefreshPlayerExperience() = 0;
};

} // namespace Marivel
