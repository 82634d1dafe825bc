#pragma once

#include "game/chat/ChatPanelSide.h"
#include "menus/mainmenu/IMenuMultiplayer.h"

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
};

} // namespace Marivel::Game
