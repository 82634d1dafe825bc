#pragma once

#include "platform/photon/chat/ChatPayload.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace platform::photon::chat {

class ChatClient;

// The chat service, local stand-in: one hub in the process that every chat client (players,
// tests) joins. It keeps each public channel's recent messages, routes public and private
// messages to the connected clients and passes online statuses to users who follow them. What it
// sends a client is queued on that client and delivered by the client's Service call.
// Main thread only, like the clients.
class ChatHub {
public:
  // Messages a public channel keeps for clients that subscribe later.
  static constexpr std::size_t MaxHistory = 100;

  struct Message {
    std::string Sender;
    ChatPayload Payload;
  };

  ChatHub() = default;
  ~ChatHub();
  ChatHub(const ChatHub&) = delete;
  ChatHub& operator=(const ChatHub&) = delete;

  static ChatHub& Default();

  // The service's side, for tests: every client loses its connection and the channels empty.
  void Reset();
  // A lost connection: the user's clients are disconnected as if the network dropped.
  void DropConnection(const std::string& userId);
  std::size_t ConnectedClients() const { return clients.size(); }
  // The kept messages of a public channel, oldest first.
  std::vector<Message> History(const std::string& channel) const;
  // The two users' conversation channel, the same name on both sides.
  static std::string PrivateChannelName(const std::string& a, const std::string& b);

private:
  friend class ChatClient;

  struct Channel {
    std::deque<Message> history;
    std::vector<ChatClient*> subscribers;
  };

  void Join(ChatClient& client);
  void Leave(ChatClient& client);
  void Subscribe(ChatClient& client, const std::vector<std::string>& names, int historyLength);
  void Unsubscribe(ChatClient& client, const std::vector<std::string>& names);
  bool Publish(ChatClient& client, const std::string& channel, const ChatPayload& payload);
  void SendPrivate(ChatClient& client, const std::string& target, const ChatPayload& payload);
  void SetStatus(ChatClient& client, int status, const std::string& message);
  void AddFriends(ChatClient& client, const std::vector<std::string>& users);

  std::map<std::string, Channel> channels;
  std::vector<ChatClient*> clients;
};

} // namespace platform::photon::chat
