/*
 * Gives friend tests a logged-in local player and blocking helpers around the asynchronous backend
 * calls. A helper starts a call, runs the backend until the callback has set a flag, and returns
 * what RunUntil reports. Building a FriendsBackend also installs its follow-ups in the cloud
 * script manager, where they are shared by whatever runs scripts through it.
 */
#pragma once

#include "backend/cloudscript/ICloudScriptFollowUps.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "tests/backend/user/PlayerBackendSession.h"

#include <memory>
#include <string>

namespace Marivel::Testing {

// The follow-ups the friend scripts need: the friend list is read again, nothing else happens.
class FriendListFollowUps final : public ICloudScriptFollowUps {
public:
  // Calls done at once, so a chain of follow-ups goes on without touching the backend.
  void RefreshInventoryAndCurrencies(Done done) override { done(); }
  void RefreshCompletedLevelsAndChapters(Done done) override { done(); }
  void RefreshUnlockedDanceValleyChapters(Done done) override { done(); }
  void RefreshFriendsList(Done done) override { PlayFabUserManager::RefreshFriendsList(done); }
  // The callback is dropped, so code that waits for leveling settings does not continue with this
  // class.
  void GetCharacterLevelingDataSettings(LevelingSettingsDone) override {}
  void GetPersonnelLevelingDataSettings(LevelingSettingsDone) override {}
  void OpenReceivedItemsPopup(const std::string&, const std::vector<RewardData>&) override {}
  void RememberInvitedFriend(const std::string& id) override { invited = id; }
  std::string invited;
};

// The local player logged in on the local backend, with the follow-ups above.
struct FriendsBackend {
  backendtest::PlayerBackendSession session;
  std::shared_ptr<FriendListFollowUps> followUps = std::make_shared<FriendListFollowUps>();

  FriendsBackend() { PlayFabCloudScriptManager::SetFollowUps(followUps); }
  const std::string& Me() const { return session.login.PlayFabId; }
  bool Refresh() {
    bool done = false;
    PlayFabUserManager::RefreshFriendsList([&] { done = true; });
    return backendtest::RunUntil([&] { return done; });
  }
  // Calls the client directly and does not read the friend list again; call Refresh before looking
  // at the lists. True means that a result came back, not that the script granted the request,
  // since the result is not read.
  bool RunMine(const std::string& function, const std::string& friendId) {
    bool done = false;
    platform::playfab::ExecuteCloudScriptRequest request;
    request.FunctionName = function;
    request.FunctionParameter = nlohmann::json{{"FriendPlayFabId", friendId}};
    PlayFabApi::Client()->ExecuteCloudScript(
        request, [&](const platform::playfab::ExecuteCloudScriptResult&) { done = true; }, nullptr);
    return backendtest::RunUntil([&] { return done; });
  }
};

} // namespace Marivel::Testing
