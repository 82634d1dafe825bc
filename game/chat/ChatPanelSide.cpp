/*
 * Looks up the registered ChatView anew on each call and forwards the call to it; when none is
 * registered the call does nothing, so no reference is held.
 */
#include "game/chat/ChatPanelSide.h"

#include "foundation/container/ContainerManager.h"
#include "multiplayer/chat/ChatView.h"

namespace Marivel::Game {

using Common::Container::ContainerManager;

void ChatPanelSide::Show() {
  if (const auto chat = ContainerManager::Find<ChatView>()) {
    chat->Show();
  }
}

void ChatPanelSide::Hide() {
  if (const auto chat = ContainerManager::Find<ChatView>()) {
    chat->Hide();
  }
}

void ChatPanelSide::RefreshTextTarget() {
  if (const auto chat = ContainerManager::Find<ChatView>()) {
    chat->RefreshTextTarget();
  }
}

} // namespace Marivel::Game
