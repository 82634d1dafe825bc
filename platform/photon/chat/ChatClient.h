#pragma once

#include "platform/photon/chat/ChatChannel.h"
#include "platform/photon/chat/ChatHub.h"
#include "platform/photon/chat/ChatPayload.h"
#include "platform/photon/chat/ChatState.h"
#include "platform/photon/chat/IChatClientListener.h"

#include "engine/core/LifeToken.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform::photon::chat {

struct AuthenticationValues {
  std::string UserId;
};

// One user's connection to the chat service. Calls return whether the request went out; what the
// service answers arrives at the listener from Service, which the owner calls every frame. The
// client's channels change as their callbacks are delivered, so the listener sees them updated.
class ChatClient {
public:
  explicit ChatClient(IChatClientListener& listener, ChatHub& hub = ChatHub::Default());
  ~ChatClient();
  ChatClient(const ChatClient&) = delete;
  ChatClient& operator=(const ChatClient&) = delete;

  // Refused (false, an error to the listener) without an application id or a user id.
  bool Connect(const std::string& appId, const std::string& appVersion, const AuthenticationValues& auth);
  void Disconnect();
  // Delivers everything the service sent since the last call.
  void Service();

  // historyLength: messages of each channel's history to receive, -1 for all the service keeps.
  bool Subscribe(const std::vector<std::string>& channels, int historyLength);
  bool Unsubscribe(const std::vector<std::string>& channels);
  bool PublishMessage(const std::string& channel, const ChatPayload& message);
  bool SendPrivateMessage(const std::string& target, const ChatPayload& message);
  bool SetOnlineStatus(int status, const std::string& message = {});
  // Users whose status changes this client hears about.
  bool AddFriends(const std::vector<std::string>& users);

  ChatState State() const { return state; }
  bool CanChat() const { return state == ChatState::ConnectedToFrontEnd; }
  const std::string& UserId() const { return userId; }
  const std::string& AppVersion() const { return appVersion; }
  // Subscription order; private channels in the order their first message arrived.
  const std::vector<ChatChannel>& PublicChannels() const { return publicChannels; }
  const std::vector<ChatChannel>& PrivateChannels() const { return privateChannels; }
  const ChatChannel* FindPublicChannel(const std::string& name) const;

private:
  friend class ChatHub;

  using Delivery = std::function<void()>;
  void Post(Delivery delivery) { inbox.push_back(std::move(delivery)); }
  void SetState(ChatState value);
  // The service's side of a lost or closed connection.
  void Drop();

  // Delivered by the hub.
  void DeliverSubscribed(const std::vector<std::string>& names);
  void DeliverUnsubscribed(const std::vector<std::string>& names);
  void DeliverMessages(const std::string& channel, std::vector<ChatHub::Message> messages);
  void DeliverPrivate(const std::string& channel, const ChatHub::Message& message);
  void DeliverStatus(const std::string& user, int status, const std::string& message);
  void DeliverUserSubscribed(const std::string& channel, const std::string& user, bool subscribed);

  IChatClientListener& listener;
  ChatHub& hub;
  ChatState state = ChatState::Uninitialized;
  bool joined = false;
  std::string userId;
  std::string appVersion;
  std::vector<std::string> following;
  std::vector<ChatChannel> publicChannels;
  std::vector<ChatChannel> privateChannels;
  std::deque<Delivery> inbox;
  engine::LifeToken life;
};

} // namespace platform::photon::chat
