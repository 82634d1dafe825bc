#pragma once

#include "menus/mainmenu/IMenuMultiplayer.h"

#include <memory>

namespace Marivel::Game {

// The online game as the menus see it: the lobby client's realtime connection, which the main menu
// drops; the chat panel's side is handed on to whoever holds the chat.
class OnlineMenuMultiplayer : public MainMenu::IMenuMultiplayer {
public:
  explicit OnlineMenuMultiplayer(std::shared_ptr<MainMenu::IMenuMultiplayer> chatSide);

  bool IsConnectedAndReady() const override;
  void LeaveAndDisconnect() override;
  void RefreshChatTextTarget() override;
  void ShowChat() override;
  void HideChat() override;
  void OpenFriendsList() override;

private:
  std::shared_ptr<MainMenu::IMenuMultiplayer> chat;
};

} // namespace Marivel::Game
