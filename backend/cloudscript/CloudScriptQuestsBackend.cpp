/*
 * Sends quest completions through PlayFabCloudScriptManager, reducing its errors to their message
 * text, and passes the two refreshes to the player data service when there is one.
 */
#include "backend/cloudscript/CloudScriptQuestsBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/requests/CustomPlayFabLogger.h"

namespace Marivel {

void CloudScriptQuestsBackend::CompleteQuests(const std::vector<int>& questIds, std::function<void()> onSuccess,
                                              std::function<void(const std::string& error)> onFailure) {
  PlayFabCloudScriptManager::Failure failure;
  // Stays null without a handler, as the gateway skips a null failure while the lambda would call
  // an empty function.
  if (onFailure) {
    failure = [onFailure](const platform::playfab::PlayFabError& error) { onFailure(error.ErrorMessage); };
  }
  // onSuccess runs after the gateway has logged the granted quests.
  PlayFabCloudScriptManager::CompleteQuests(questIds, std::move(onSuccess), std::move(failure));
}

void CloudScriptQuestsBackend::RefreshInventoryAndCurrencies() {
  if (userData != nullptr) {
    userData->RefreshInventoryAndCurrencies();
  } else {
    CustomPlayFabLogger::LogError("No player data service; the inventory is not refreshed");
  }
}

void CloudScriptQuestsBackend::RefreshPlayerExperience() {
  if (userData != nullptr) {
    userData->RefreshPlayerExperience();
  } else {
    CustomPlayFabLogger::LogError("No player data service; the player's experience is not refreshed");
  }
}

} // namespace Marivel
