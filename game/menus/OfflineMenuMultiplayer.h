#pragma once

#include "menus/mainmenu/IMenuMultiplayer.h"

namespace Marivel::Game {

// The online game as the menus see it until it is built: never connected, no chat panel.
class OfflineMenuMultiplayer : public MainMenu::IMenuMultiplayer {
public:
  bool IsConnectedAndReady() const override { return false; }
  void LeaveAndDisconnect() override {}
  void RefreshChatTextTarget() override {}
  void ShowChat() override {}
  void HideChat() override {}
};

} // namespace Marivel::Game
