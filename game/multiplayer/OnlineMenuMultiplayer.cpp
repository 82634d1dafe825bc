/*
 * Answers the menus' connection calls through the lobby singleton's realtime client and passes the
 * chat calls to the object given at construction. When that object is null, the chat calls do
 * nothing.
 */
#include "game/multiplayer/OnlineMenuMultiplayer.h"

#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/photon/realtime/RealtimeClient.h"

#include <utility>

namespace Marivel::Game {

OnlineMenuMultiplayer::OnlineMenuMultiplayer(std::shared_ptr<MainMenu::IMenuMultiplayer> chatSide)
    : chat(std::move(chatSide)) {}

bool OnlineMenuMultiplayer::IsConnectedAndReady() const {
  return NetworkingLobby::Instance()->RealtimeClient().IsConnectedAndReady();
}

void OnlineMenuMultiplayer::LeaveAndDisconnect() {
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  // Both leave calls go out while the connection still stands; Disconnect comes last because it
  // takes that connection away.
  lobby->LeaveRoom();
  lobby->LeaveLobby();
  lobby->RealtimeClient().Disconnect();
}

void OnlineMenuMultiplayer::RefreshChatTextTarget() {
  if (chat != nullptr) {
    chat->RefreshChatTextTarget();
  }
}

void OnlineMenuMultiplayer::ShowChat() {
  if (chat != nullptr) {
    chat->ShowChat();
  }
}

void OnlineMenuMultiplayer::HideChat() {
  if (chat != nullptr) {
    chat->HideChat();
  }
}

void OnlineMenuMultiplayer::OpenFriendsList() {
  if (chat != nullptr) {
    chat->OpenFriendsList();
  }
}

} // namespace Marivel::Game
