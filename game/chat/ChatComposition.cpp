#include "game/chat/ChatComposition.h"

#include "engine/core/GameObject.h"
#include "multiplayer/chat/ChannelNameJson.h"
#include "multiplayer/chat/ChatViewTemplate.h"

namespace Marivel::Game {

std::string ChatComposition::GeneralChannel() { return ChannelNameJson("CHAT_CHANNEL_GENERAL", "general").ToJson(); }

ChatView* ChatComposition::BuildChatView() {
  engine::GameObject* root = engine::GameObject::Create("ChatView");
  ChatView* view = ChatViewTemplate::Build(*root);
  ChatViewTemplate::RegisterEmojiSprites(EmojiCount);
  if (ChatGui* gui = view->Gui()) {
    gui->SetChannelsToJoinOnConnect({GeneralChannel()});
    gui->SetHistoryLengthToFetch(HistoryLengthToFetch);
  }
  return view;
}

} // namespace Marivel::Game
