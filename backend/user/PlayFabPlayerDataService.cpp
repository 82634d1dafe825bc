/*
 * Forwards the player-data calls to PlayFabUserManager and passes no handlers, so a caller learns
 * neither when a save or refresh has finished nor whether it failed.
 */
#include "backend/user/PlayFabPlayerDataService.h"

#include "backend/user/PlayFabUserManager.h"

namespace Marivel {

void PlayFabPlayerDataService::SaveCurrentCharacters(const std::map<std::string, std::string>& data) {
  // Writes the caller's map as given; the manager's own SaveCurrentCharacters would build it from
  // the account instead.
  PlayFabUserManager::UpdateUserData(data, nullptr, nullptr);
}

void PlayFabPlayerDataService::UpdateUserAvatar(const std::string& avatarAddressable) {
  PlayFabUserManager::UpdateUserAvatar(avatarAddressable);
}

void PlayFabPlayerDataService::RefreshInventoryAndCurrencies() { PlayFabUserManager::RefreshInventoryAndCurrencies(); }

void PlayFabPlayerDataService::RefreshPlayerExperience() { PlayFabUserManager::RefreshUserExperienceAndLevel(nullptr); }

} // namespace Marivel
