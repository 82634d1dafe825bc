/*
 * Turns each account and quest operation into one static PlayFab call and holds no state between
 * calls. The saves and the quest completion hand the caller's success handler on unchanged, while
 * the failure handler first goes through Report, which turns the error object into text. The other
 * operations tell the caller nothing about their outcome.
 */
#include "game/startup/AccountBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"

namespace Marivel::Game {
namespace {

// Adapts a handler that takes text to the one PlayFabCloudScriptManager takes. The returned
// closure owns the handler, so it stays valid after the calling method has returned.
PlayFabCloudScriptManager::Failure Report(std::function<void(const std::string&)> onFailure) {
  return [onFailure = std::move(onFailure)](const PlayFabCloudScriptManager::Error& error) {
    // Calling an empty std::function throws, so a caller that gave no failure handler gets silence
    // instead.
    if (onFailure) {
      onFailure(error.GenerateErrorReport());
    }
  };
}

} // namespace

void AccountBackend::SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Success onSuccess,
                                   Failure onFailure) {
  PlayFabCloudScriptManager::SavePersonnel(personnel, std::move(onSuccess), Report(std::move(onFailure)));
}

void AccountBackend::SaveCharactersUserData(const std::vector<Social::SaveData::CharacterSaveData>& characters,
                                            Success onSuccess, Failure onFailure) {
  PlayFabCloudScriptManager::SaveCharactersUserData(characters, std::move(onSuccess), Report(std::move(onFailure)));
}

void AccountBackend::RemoveAllPersonnelItems() { PlayFabCloudScriptManager::RemoveAllPersonnelItems(nullptr); }
void AccountBackend::RemoveAllCharactersItems() { PlayFabCloudScriptManager::RemoveAllCharactersItems(nullptr); }

void AccountBackend::SaveCurrentCharacters(const std::map<std::string, std::string>& data) {
  PlayFabUserManager::UpdateUserData(data, nullptr, nullptr);
}

void AccountBackend::ConsumeItems(const std::vector<ItemIdAndAmount>& items) {
  PlayFabCloudScriptManager::ConsumeItems(items, nullptr);
}

void AccountBackend::UpdateUserAvatar(const std::string& avatarAddressable) {
  PlayFabUserManager::UpdateUserAvatar(avatarAddressable);
}

void AccountBackend::RefreshInventoryAndCurrencies() { PlayFabUserManager::RefreshInventoryAndCurrencies(); }

void AccountBackend::CompleteQuests(const std::vector<int>& questIds, std::function<void()> onSuccess,
                                    std::function<void(const std::string& error)> onFailure) {
  // The ids go out in one call, so one pair of handlers covers the whole list, not each quest.
  PlayFabCloudScriptManager::CompleteQuests(questIds, std::move(onSuccess), Report(std::move(onFailure)));
}

void AccountBackend::RefreshPlayerExperience() { PlayFabUserManager::RefreshUserExperienceAndLevel(nullptr); }

} // namespace Marivel::Game
