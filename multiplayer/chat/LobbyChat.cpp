/*
 * Switches the shared chat panel between the general channel and a room's channel. Enter and Leave
 * both find the ChatView through the container and drive it together with its ChatGui. The state
 * between them is `channelJson`, the key of the entered room, which Leave needs to find the
 * channel again. Call Leave before entering another room, since Enter overwrites that key and the
 * previous channel would get no time limit.
 */
#include "multiplayer/chat/LobbyChat.h"

#include "engine/core/Check.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "multiplayer/chat/ChatSettings.h"
#include "multiplayer/chat/ChatView.h"

namespace Marivel {

using Common::Container::ContainerManager;

namespace {

// Empty when there is no application manager; absent settings reach Parse as null.
std::string LobbyColour() {
  const auto manager = ContainerManager::Find<Application::ApplicationManager>();
  if (manager == nullptr) {
    return {};
  }
  const auto& json = manager->ChatSettings();
  return ChatSettings::Parse(json ? &*json : nullptr).LobbyMessagesColorHex;
}

} // namespace

void LobbyChat::Enter(const std::string& roomCategory, const std::string& roomName) {
  const auto view = ContainerManager::Find<ChatView>();
  CHECK_OR_RETURN_MSG(view != nullptr && view->Gui() != nullptr, void(),
                      "LobbyChat: no chat panel; the room has no chat");
  channel = ChannelNameJson(roomCategory, roomName, LobbyColour());
  channelJson = channel.ToJson();
  ChatGui& gui = *view->Gui();
  view->Show();
  gui.HideChannel(gui.GetGeneralChannel());
  // Still subscribed from an earlier stay: the history comes again in full and replaces what was
  // kept, and the room's lines are shown again from now on.
  if (ChatChannel* earlier = gui.GetChannel(channelJson)) {
    earlier->Messages.clear();
    earlier->Senders.clear();
    earlier->TimeLimit.reset();
  }
  gui.JoinChannel(channelJson);
  gui.SetSelectedChannel(channelJson);
  view->SetDefaultChannel(channelJson);
  view->RefreshTextTarget();
}

void LobbyChat::Leave() {
  // Nothing entered, or already left: a second Leave has no effect.
  if (channelJson.empty()) {
    return;
  }
  const auto view = ContainerManager::Find<ChatView>();
  if (view == nullptr || view->Gui() == nullptr) {
    return; // the run is ending
  }
  ChatGui& gui = *view->Gui();
  if (ChatChannel* joined = gui.GetChannel(channelJson)) {
    joined->SetTimeLimit(clock ? clock() : std::chrono::system_clock::now());
  }
  const std::string& general = gui.GetGeneralChannel();
  view->SetDefaultChannel(general);
  gui.SetSelectedChannel(general);
  gui.ShowChannel(general);
  view->RefreshTextTarget();
  // Cleared last, because the channel lookup above still needs it.
  channelJson.clear();
}

} // namespace Marivel
