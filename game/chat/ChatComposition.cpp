/*
 * Sets up chat in two independent parts. Register installs the friends popup's template and the
 * handler for room invites, while BuildChatView creates a chat view that is ready to join the
 * general channel.
 */
#include "game/chat/ChatComposition.h"

#include "backend/push/FirebaseInviteRequestNotificationData.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "multiplayer/friends/FriendsListPopup.h"
#include "multiplayer/invites/RoomInvites.h"
#include "multiplayer/chat/ChannelNameJson.h"
#include "multiplayer/chat/ChatViewTemplate.h"

namespace Marivel::Game {

std::string ChatComposition::GeneralChannel() { return ChannelNameJson("CHAT_CHANNEL_GENERAL", "general").ToJson(); }

ChatView* ChatComposition::BuildChatView() {
  engine::GameObject* root = engine::GameObject::Create("ChatView");
  ChatView* view = ChatViewTemplate::Build(*root);
  ChatViewTemplate::RegisterEmojiSprites(EmojiCount);
  // A view without a chat GUI is still returned, only without these settings. The channel list is
  // read on connecting, so it has to be set before the client connects.
  if (ChatGui* gui = view->Gui()) {
    gui->SetChannelsToJoinOnConnect({GeneralChannel()});
    gui->SetHistoryLengthToFetch(HistoryLengthToFetch);
  }
  return view;
}

void ChatComposition::Register() {
  FriendsListPopup::RegisterTemplate();
  FirebaseInviteRequestNotificationData::SetRoomInviteAcceptor([](const std::string& senderId,
                                                                  const std::string& room) {
    // The friend list is refreshed first, and the invite is accepted only from the success
    // callback, so Accept works with a fresh list. If the refresh fails, a warning is logged and
    // the invite is not accepted. Both strings are captured by value because the callbacks can run
    // after the references have ended.
    PlayFabUserManager::RefreshFriendsList(
        [senderId, room] { RoomInvites::Accept(senderId, room); },
        [senderId](const platform::playfab::PlayFabError&) {
          engine::Debug::LogWarning("The invite of " + senderId + " cannot be checked: the friend list is not read");
        });
  });
}

} // namespace Marivel::Game
