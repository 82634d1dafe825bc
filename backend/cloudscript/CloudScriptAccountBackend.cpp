/*
 * Forwards account saves and item operations to the static calls of PlayFabCloudScriptManager, and
 * current dancers, avatar and inventory refresh to the player data service. The two personnel and
 * character saves take callbacks, whose text failures AsText adapts to the gateway's error type.
 * Removals and consumption pass no callback, so their callers hear nothing of the outcome.
 */
#include "backend/cloudscript/CloudScriptAccountBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/requests/CustomPlayFabLogger.h"

namespace Marivel {

namespace {

// An empty handler stays empty: wrapping it would give the gateway a non-null callback that throws
// std::bad_function_call when it is called.
PlayFabCloudScriptManager::Failure AsText(IAccountBackend::Failure onFailure) {
  if (!onFailure) {
    return nullptr;
  }
  return [onFailure](const platform::playfab::PlayFabError& error) { onFailure(error.ErrorMessage); };
}

// Names the dropped operation in the error log, so each forward below stays one guarded call on
// `userData`.
bool HasUserData(const std::shared_ptr<IPlayerDataService>& userData, const char* operation) {
  if (userData == nullptr) {
    CustomPlayFabLogger::LogError(std::string("No player data service; ") + operation + " is not sent");
    return false;
  }
  return true;
}

} // namespace

void CloudScriptAccountBackend::SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel,
                                              Success onSuccess, Failure onFailure) {
  PlayFabCloudScriptManager::SavePersonnel(personnel, std::move(onSuccess), AsText(std::move(onFailure)));
}

void CloudScriptAccountBackend::SaveCharactersUserData(
    const std::vector<Social::SaveData::CharacterSaveData>& characters, Success onSuccess, Failure onFailure) {
  PlayFabCloudScriptManager::SaveCharactersUserData(characters, std::move(onSuccess), AsText(std::move(onFailure)));
}

void CloudScriptAccountBackend::RemoveAllPersonnelItems() {
  // No completion is passed; the gateway's handlers skip a null callback.
  PlayFabCloudScriptManager::RemoveAllPersonnelItems(nullptr);
}

void CloudScriptAccountBackend::RemoveAllCharactersItems() {
  PlayFabCloudScriptManager::RemoveAllCharactersItems(nullptr);
}

void CloudScriptAccountBackend::ConsumeItems(const std::vector<ItemIdAndAmount>& items) {
  PlayFabCloudScriptManager::ConsumeItems(items, nullptr);
}

void CloudScriptAccountBackend::SaveCurrentCharacters(const std::map<std::string, std::string>& data) {
  if (HasUserData(userData, "SaveCurrentCharacters")) {
    userData->SaveCurrentCharacters(data);
  }
}

void CloudScriptAccountBackend::UpdateUserAvatar(const std::string& avatarAddressable) {
  if (HasUserData(userData, "UpdateUserAvatar")) {
    userData->UpdateUserAvatar(avatarAddressable);
  }
}

void CloudScriptAccountBackend::RefreshInventoryAndCurrencies() {
  if (HasUserData(userData, "RefreshInventoryAndCurrencies")) {
    userData->RefreshInventoryAndCurrencies();
  }
}

} // namespace Marivel
