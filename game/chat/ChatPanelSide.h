#pragma once

namespace Marivel::Game {

// The chat half of the menus' IMenuMultiplayer: the registered chat panel, when there is one.
class ChatPanelSide {
public:
  ChatPanelSide() = delete;

  static void Show();
  static void Hide();
  static void RefreshTextTarget();
};

} // namespace Marivel::Game
