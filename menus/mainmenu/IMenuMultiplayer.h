#pragma once

namespace Marivel::MainMenu {

// What the menus ask of the online game: the realtime connection the main menu drops, and the
// chat panel that screens show and hide. The composition fills it; until the online game is
// built it answers "not connected" and keeps the panel hidden.
class IMenuMultiplayer {
public:
  virtual ~IMenuMultiplayer() = default;
  virtual bool IsConnectedAndReady() const = 0;
  // Leaves the room and the lobby, then disconnects.
  virtual void LeaveAndDisconnect() = 0;
  virtual void RefreshChatTextTarget() = 0;
  virtual void ShowChat() = 0;
  virtual void HideChat() = 0;
  // The friends list dialog, which belongs to the online game.
  virtual void OpenFriendsList() = 0;
};

} // namespace Marivel::MainMenu
