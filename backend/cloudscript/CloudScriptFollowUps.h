#pragma once

#include "progression/rewards/RewardData.h"
#include "progression/staff/PersonnelLevelingSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

// What the cloud-script gateway runs after a function changed something on the server, and the
// services of higher layers it reaches. The game's composition fills these in (the user manager,
// the content manager, the dialogs, the lobby). A missing entry is logged as a warning and
// skipped: a follow-up that takes a callback then calls it at once, so nothing waits for it.
struct CloudScriptFollowUps {
  using Done = std::function<void()>;

  // PlayFabUserManager.
  std::function<void(Done)> RefreshInventoryAndCurrencies;
  std::function<void(Done)> RefreshCompletedLevelsAndChapters;
  std::function<void(Done)> RefreshUnlockedDanceValleyChapters;
  std::function<void(Done)> RefreshFriendsList;
  // PlayFabContentManager: the leveling settings of dancers and of staff.
  std::function<void(std::function<void(PersonnelLevelingSettings)>)> GetCharacterLevelingDataSettings;
  std::function<void(std::function<void(PersonnelLevelingSettings)>)> GetPersonnelLevelingDataSettings;
  // DialogManager.OpenReceivedItemsPopup with a localization key and one row per reward.
  std::function<void(const std::string& messageKey, const std::vector<RewardData>& rewards)> OpenReceivedItemsPopup;
  // NetworkingLobby.Instance.RememberInvitedFriend.
  std::function<void(const std::string& friendPlayFabId)> RememberInvitedFriend;
  // The backend id of the local player, for the no-argument saves and friends; empty when unknown.
  std::function<std::string()> LocalPlayFabId;
};

} // namespace Marivel
