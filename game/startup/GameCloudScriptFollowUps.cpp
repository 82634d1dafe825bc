/*
 * Carries out what has to happen after a cloud script: refreshes, leveling settings, a popup and a
 * note to the lobby. The refreshes pass the caller's callback straight on. Both settings getters
 * go through WithSettingsOrDefaults, so their callers receive usable settings whether the read
 * succeeds, finds nothing or fails. The dialog manager and the lobby are looked up at the moment
 * of use, and either may be absent.
 */
#include "game/startup/GameCloudScriptFollowUps.h"

#include "backend/content/PlayFabContentManager.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/user/PlayFabUserManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "engine/core/Debug.h"

#include <optional>
#include <utility>

namespace Marivel::Game {
namespace {

// The leveling table waits for these settings: without them it goes on with the defaults.
template <typename Read>
void WithSettingsOrDefaults(Read read, const std::string& key, ICloudScriptFollowUps::LevelingSettingsDone done) {
  // Both callbacks copy done and key: either one may be the one that runs, and it may run after
  // this function has returned, when the key reference would no longer be valid.
  read(
      [done, key](std::optional<PersonnelLevelingSettings> settings) {
        // A read that worked but found no settings is only a warning; a failed read, below, is
        // logged as an error.
        if (!settings) {
          engine::Debug::LogWarning(key + " missing: leveling goes on with the default settings");
        }
        if (done) {
          // With settings present, done gets them as read; with an empty optional it gets a
          // default-constructed PersonnelLevelingSettings, the same value the error path passes.
          done(settings.value_or(PersonnelLevelingSettings{}));
        }
      },
      [done, key](const platform::playfab::PlayFabError& error) {
        engine::Debug::LogError(key + " could not be read: " + error.GenerateErrorReport() +
                                "; leveling goes on with the default settings");
        // done is called after an error too, because whoever waits for the settings would
        // otherwise never go on.
        if (done) {
          done(PersonnelLevelingSettings{});
        }
      });
}

} // namespace

void GameCloudScriptFollowUps::RefreshInventoryAndCurrencies(Done done) {
  PlayFabUserManager::RefreshInventoryAndCurrencies(std::move(done));
}

void GameCloudScriptFollowUps::RefreshCompletedLevelsAndChapters(Done done) {
  PlayFabUserManager::RefreshCompletedLevelsAndChapters(std::move(done));
}

void GameCloudScriptFollowUps::RefreshUnlockedDanceValleyChapters(Done done) {
  PlayFabUserManager::RefreshUnlockedDanceValleyChapters(std::move(done));
}

void GameCloudScriptFollowUps::RefreshFriendsList(Done done) {
  PlayFabUserManager::RefreshFriendsList(std::move(done));
}

void GameCloudScriptFollowUps::GetCharacterLevelingDataSettings(LevelingSettingsDone done) {
  // The lambda only chooses which getter to call; the key is used for nothing but the log
  // messages.
  WithSettingsOrDefaults(
      [](auto onSettings, auto onError) {
        PlayFabContentManager::GetCharacterLevelingDataSettings(std::move(onSettings), std::move(onError));
      },
      "CharactersConstants", std::move(done));
}

void GameCloudScriptFollowUps::GetPersonnelLevelingDataSettings(LevelingSettingsDone done) {
  WithSettingsOrDefaults(
      [](auto onSettings, auto onError) {
        PlayFabContentManager::GetPersonnelLevelingDataSettings(std::move(onSettings), std::move(onError));
      },
      "PersonnelConstants", std::move(done));
}

void GameCloudScriptFollowUps::OpenReceivedItemsPopup(const std::string& messageKey,
                                                      const std::vector<RewardData>& rewards) {
  // Without a dialog manager only the display is skipped; the rewards themselves are not changed
  // here.
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    dialogs->OpenReceivedItemsPopup(messageKey, rewards);
  } else {
    engine::Debug::LogWarning("No dialog manager: the received items are not shown");
  }
}

void GameCloudScriptFollowUps::RememberInvitedFriend(const std::string& friendPlayFabId) {
  // The lobby is searched for on each call, so no pointer is kept that could outlive it. When none
  // is found, the call does nothing.
  if (NetworkingLobby* lobby = engine::GameObject::FindObjectOfType<NetworkingLobby>()) {
    lobby->RememberInvitedFriend(friendPlayFabId);
  }
}

} // namespace Marivel::Game
