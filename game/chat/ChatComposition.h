#pragma once

#include "multiplayer/chat/ChatView.h"

namespace Marivel::Game {

// The chat panel of the run: made once in the first scene, kept across scene loads. The menus
// reach it through their chat interfaces (MainMenu::IChatPanel and the chat half of
// IMenuMultiplayer, see ChatPanelSide).
class ChatComposition {
public:
  ChatComposition() = delete;

  // The emoji pictures the shipped chat settings name, in table order.
  static constexpr int EmojiCount = 4;
  // The general channel every player joins on connect.
  static std::string GeneralChannel();
  static constexpr int HistoryLengthToFetch = 30;

  static ChatView* BuildChatView();
  // The friends dialog and its rows, and the invite pushes' answer: the sender must be a friend
  // whose invite to that room is current (the list is read again first).
  static void Register();
};

} // namespace Marivel::Game
