/*
 * Routes messages, subscriptions and statuses between clients by calling their Deliver methods,
 * which only queue, so no listener runs while the hub walks its lists. Clients are held as raw
 * pointers, added by Join and removed by Leave, so each must leave before it is destroyed. Public
 * messages are kept per channel; private messages and statuses go only to clients connected at
 * that moment and are not stored here.
 */
#include "platform/photon/chat/ChatHub.h"

#include "platform/photon/chat/ChatClient.h"

#include "engine/core/StaticResets.h"

#include <algorithm>

namespace platform::photon::chat {

ChatHub::~ChatHub() { Reset(); }

ChatHub& ChatHub::Default() {
  static ChatHub hub;
  return hub;
}

namespace {
// The lambda asks for the hub only when the reset runs, so registering does not create it.
const bool registered = engine::StaticResets::Register("ChatHub", [] { ChatHub::Default().Reset(); });
} // namespace

void ChatHub::Reset() {
  // A copy, because Drop calls Leave, which erases from clients during the walk.
  const std::vector<ChatClient*> connected = clients;
  for (ChatClient* client : connected) {
    client->Drop();
  }
  clients.clear();
  channels.clear();
}

void ChatHub::DropConnection(const std::string& userId) {
  // Copied for the same reason as in Reset; every client with this user id is dropped, not just
  // the first.
  const std::vector<ChatClient*> connected = clients;
  for (ChatClient* client : connected) {
    if (client->UserId() == userId) {
      client->Drop();
    }
  }
}

std::vector<ChatHub::Message> ChatHub::History(const std::string& channel) const {
  const auto found = channels.find(channel);
  if (found == channels.end()) {
    return {};
  }
  return {found->second.history.begin(), found->second.history.end()};
}

std::string ChatHub::PrivateChannelName(const std::string& a, const std::string& b) {
  // Ordering the ids makes the name symmetric: ("bob", "alice") and ("alice", "bob") both give
  // "alice:bob".
  return a < b ? a + ":" + b : b + ":" + a;
}

void ChatHub::Join(ChatClient& client) {
  if (std::find(clients.begin(), clients.end(), &client) == clients.end()) {
    clients.push_back(&client);
  }
}

void ChatHub::Leave(ChatClient& client) {
  std::erase(clients, &client);
  for (auto& [name, channel] : channels) {
    std::erase(channel.subscribers, &client);
  }
}

void ChatHub::Subscribe(ChatClient& client, const std::vector<std::string>& names, int historyLength) {
  // Queued first, because DeliverMessages discards messages for a channel the client does not hold
  // yet; history sent ahead of this would be lost.
  client.DeliverSubscribed(names);
  for (const std::string& name : names) {
    Channel& channel = channels[name];
    const bool already =
        std::find(channel.subscribers.begin(), channel.subscribers.end(), &client) != channel.subscribers.end();
    if (!already) {
      // The others are told before the client is added, so it gets no notice about itself.
      for (ChatClient* other : channel.subscribers) {
        other->DeliverUserSubscribed(name, client.UserId(), true);
      }
      channel.subscribers.push_back(&client);
    }
    const std::size_t kept = channel.history.size();
    // With 100 messages kept, a historyLength of 20 gives the newest 20, -1 gives all 100 and 0
    // sends nothing.
    const std::size_t wanted = historyLength < 0 ? kept : std::min(kept, static_cast<std::size_t>(historyLength));
    if (wanted > 0) {
      client.DeliverMessages(name,
                             {channel.history.end() - static_cast<std::ptrdiff_t>(wanted), channel.history.end()});
    }
  }
}

void ChatHub::Unsubscribe(ChatClient& client, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto found = channels.find(name);
    if (found == channels.end()) {
      continue;
    }
    std::erase(found->second.subscribers, &client);
    for (ChatClient* other : found->second.subscribers) {
      other->DeliverUserSubscribed(name, client.UserId(), false);
    }
  }
  client.DeliverUnsubscribed(names);
}

bool ChatHub::Publish(ChatClient& client, const std::string& name, const ChatPayload& payload) {
  const auto found = channels.find(name);
  if (found == channels.end()) {
    return false;
  }
  Channel& channel = found->second;
  // Only a subscriber may publish, and it gets its own message back through the loop below.
  if (std::find(channel.subscribers.begin(), channel.subscribers.end(), &client) == channel.subscribers.end()) {
    return false;
  }
  Message message{client.UserId(), payload};
  channel.history.push_back(message);
  while (channel.history.size() > MaxHistory) {
    channel.history.pop_front();
  }
  for (ChatClient* subscriber : channel.subscribers) {
    subscriber->DeliverMessages(name, {message});
  }
  return true;
}

void ChatHub::SendPrivate(ChatClient& client, const std::string& target, const ChatPayload& payload) {
  const std::string name = PrivateChannelName(client.UserId(), target);
  const Message message{client.UserId(), payload};
  client.DeliverPrivate(name, message);
  // A message to oneself was already delivered above; going on would deliver it twice.
  if (target == client.UserId()) {
    return;
  }
  for (ChatClient* other : clients) {
    if (other->UserId() == target) {
      other->DeliverPrivate(name, message);
    }
  }
}

void ChatHub::SetStatus(ChatClient& client, int status, const std::string& message) {
  for (ChatClient* other : clients) {
    // Only clients following the user now hear of the change; a later AddFriends does not bring
    // them the present status.
    if (other != &client &&
        std::find(other->following.begin(), other->following.end(), client.UserId()) != other->following.end()) {
      other->DeliverStatus(client.UserId(), status, message);
    }
  }
}

void ChatHub::AddFriends(ChatClient& client, const std::vector<std::string>& users) {
  for (const std::string& user : users) {
    if (std::find(client.following.begin(), client.following.end(), user) == client.following.end()) {
      client.following.push_back(user);
    }
  }
}

} // namespace platform::photon::chat
