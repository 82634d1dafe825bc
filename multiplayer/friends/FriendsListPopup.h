#pragma once

#include "engine/core/ConnectionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/LoadingIcon.h"
#include "multiplayer/friends/FriendEntry.h"
#include "multiplayer/friends/FriendInfoView.h"
#include "multiplayer/invites/InvitesTab.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Marivel {

// The friends dialog: the friend list read anew from the backend, on tabs of friends, sent
// requests and received requests (each with its row buttons), and the room invites page.
// Opened with DialogManager::OpenFriendsListPopup().
class FriendsListPopup : public BaseDialog {
public:
  enum class Tab { Friends, Sent, Received, Invites };

  static void BuildTemplate(engine::GameObject& root);
  // Registers "Dialogs/FriendsListPopup" and its rows. Idempotent.
  static void RegisterTemplate();
  // The private room the player is in, for the invite buttons; none outside one. The lobby
  // client's room unless set (tests).
  using RoomLookup = std::function<std::string()>;
  static void SetPrivateRoomLookup(RoomLookup lookup);

  void RefreshFriendsList();
  void SelectTab(Tab tab);

  const std::vector<FriendEntry>& AllFriends() const { return allFriends; }
  const std::vector<FriendEntry>& AcceptedFriends() const { return acceptedFriends; }
  const std::vector<FriendEntry>& SentRequestFriends() const { return sentRequestFriends; }
  const std::vector<FriendEntry>& ReceivedRequestFriends() const { return receivedRequestFriends; }
  const std::vector<FriendEntry>& CurrentFriends() const { return currentFriends; }
  const std::vector<FriendInfoView*>& Rows() const { return rows; }
  bool FriendsListLoaded() const { return friendsListLoaded; }
  engine::GameObject* NoPlayerMarker() const { return noPlayerMarker.Get(); }
  engine::GameObject* Blocker() const { return blocker.Get(); }
  InvitesTab* Invites() const { return invitesTab.Get(); }
  engine::Toggle* TabToggle(Tab tab) const;

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void Load();
  void ShowRows();
  // Reads the avatar data of every friend of the list not asked for yet.
  void RequestAvatars(const std::vector<FriendEntry>& friends);
  void OnAvatarDataReceived(const std::string& friendId, const std::map<std::string, std::string>& data);
  void OnFriendRequestRejected(const std::string& friendId);
  void OnFriendRequestAccepted(const std::string& friendId);
  void OnFriendInvited(const std::string& friendId);
  void OnFriendRemoved(const std::string& friendId);
  void OnTabToggled(Tab tab, bool on);
  void RunAction(const std::function<bool(std::function<void()>, std::function<void()>)>& action);
  void SetBlocked(bool blocked);

  engine::Ref<engine::Toggle> friendsToggle;
  engine::Ref<engine::Toggle> sentToggle;
  engine::Ref<engine::Toggle> receivedToggle;
  engine::Ref<engine::Toggle> invitesToggle;
  engine::Ref<Common::GUI::ViewSpawner> spawner;
  engine::Ref<engine::GameObject> rowsPage;
  engine::Ref<InvitesTab> invitesTab;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::GameObject> noPlayerMarker;
  engine::Ref<engine::GameObject> blocker;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;

  std::vector<FriendEntry> allFriends;
  std::vector<FriendEntry> acceptedFriends;
  std::vector<FriendEntry> sentRequestFriends;
  std::vector<FriendEntry> receivedRequestFriends;
  std::vector<FriendEntry> currentFriends;
  // Backend ids whose avatar data this dialog asked for, and the addresses that came back (a list
  // read again after an action gets them from here).
  std::set<std::string> friendsWithRequestsAvatars;
  std::map<std::string, std::string> avatarAddresses;
  std::vector<FriendInfoView*> rows;
  bool friendsListLoaded = false;
  engine::ConnectionList rowEvents;
  engine::LifeToken life;
};

} // namespace Marivel
