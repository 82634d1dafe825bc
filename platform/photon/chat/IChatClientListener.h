#pragma once

#include "platform/photon/chat/ChatPayload.h"
#include "platform/photon/chat/ChatState.h"

#include <string>
#include <vector>

namespace platform::photon::chat {

// What a chat client reports. Every call arrives from ChatClient::Service on the thread that
// services the client, never inside the call that caused it.
class IChatClientListener {
public:
  virtual ~IChatClientListener() = default;
  virtual void DebugReturn(DebugLevel level, const std::string& message) = 0;
  virtual void OnDisconnected() = 0;
  virtual void OnConnected() = 0;
  virtual void OnChatStateChange(ChatState state) = 0;
  // New messages of a subscribed public channel, oldest first (history after a subscription).
  virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                             const std::vector<ChatPayload>& messages) = 0;
  // A private message this user sent or received; `channelName` names the conversation.
  virtual void OnPrivateMessage(const std::string& sender, const ChatPayload& message,
                                const std::string& channelName) = 0;
  virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
  virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
  virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) = 0;
  virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
  virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
};

} // namespace platform::photon::chat
