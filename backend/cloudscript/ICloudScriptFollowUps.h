#pragma once

#include "progression/rewards/RewardData.h"
#include "progression/staff/PersonnelLevelingSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// What the cloud-script gateway runs after a function changed something on the server, and the
// services of higher layers it reaches (the user manager, the content manager, the dialogs, the
// lobby). The game composition hands one in (PlayFabCloudScriptManager::SetFollowUps); without
// one every follow-up is logged as a warning and skipped, and one that takes a callback calls
// it at once, so nothing waits for it.
class ICloudScriptFollowUps {
public:
  using Done = std::function<void()>;
  using LevelingSettingsDone = std::function<void(PersonnelLevelingSettings)>;

  virtual ~ICloudScriptFollowUps() = default;

  // PlayFabUserManager; `done` may be null.
  virtual void RefreshInventoryAndCurrencies(Done done) = 0;
  virtual void RefreshCompletedLevelsAndChapters(Done done) = 0;
  virtual void RefreshUnlockedDanceValleyChapters(Done done) = 0;
  virtual void RefreshFriendsList(Done done) = 0;
  // PlayFabContentManager: the leveling settings of dancers and of staff; `done` always runs.
  virtual void GetCharacterLevelingDataSettings(LevelingSettingsDone done) = 0;
  virtual void GetPersonnelLevelingDataSettings(LevelingSettingsDone done) = 0;
  // DialogManager.OpenReceivedItemsPopup with a localization key and one row per reward.
  virtual void OpenReceivedItemsPopup(const std::string& messageKey, const std::vector<RewardData>& rewards) = 0;
  // NetworkingLobby.Instance.RememberInvitedFriend.
  virtual void RememberInvitedFriend(const std::string& friendPlayFabId) = 0;
};

} // namespace Marivel
