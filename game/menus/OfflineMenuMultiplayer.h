#pragma once

#include "game/chat/ChatPanelSide.h"
#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/mainmenu/IMenuMultiplayer.h"
#include "multiplayer/friends/FriendsListPopup.h"

namespace Marivel::Game {

// The online game as the menus see it until it is built: never connected; the chat panel is the
// registered one.
class OfflineMenuMultiplayer : public MainMenu::IMenuMultiplayer {
public:
  bool IsConnectedAndReady() const override { return false; }
  void LeaveAndDisconnect() override {}
  void RefreshChatTextTarget() override { ChatPanelSide::RefreshTextTarget(); }
  void ShowChat() override { ChatPanelSide::Show(); }
  void HideChat() override { ChatPanelSide::Hide(); }
  void OpenFriendsList() override {
    const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
    if (dialogs == nullptr || dialogs->OpenFriendsListPopup<FriendsListPopup>() == nullptr) {
      engine::Debug::LogWarning("MainMenu: the friends list could not be opened");
    }
  }
};

} // namespace Marivel::Game
