#pragma once

#include "backend/cloudscript/ICloudScriptFollowUps.h"

namespace Marivel::Game {

// The cloud scripts' follow-ups in the game: the refreshes through PlayFabUserManager, the
// leveling settings through PlayFabContentManager (the defaults when they cannot be had).
class GameCloudScriptFollowUps final : public ICloudScriptFollowUps {
public:
  void RefreshInventoryAndCurrencies(Done done) override;
  void RefreshCompletedLevelsAndChapters(Done done) override;
  void RefreshUnlockedDanceValleyChapters(Done done) override;
  void RefreshFriendsList(Done done) override;
  void GetCharacterLevelingDataSettings(LevelingSettingsDone done) override;
  void GetPersonnelLevelingDataSettings(LevelingSettingsDone done) override;
  // The game has no received-items popup after a purchase or an achievement yet, nor a lobby:
  // both are logged and skipped.
  void OpenReceivedItemsPopup(const std::string& messageKey, const std::vector<RewardData>& rewards) override;
  void RememberInvitedFriend(const std::string& friendPlayFabId) override;
};

} // namespace Marivel::Game
