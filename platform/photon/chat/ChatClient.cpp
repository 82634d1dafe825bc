/*
 * Turns requests into direct calls on the hub, and everything that comes back into closures queued
 * in the inbox, which Service runs in posting order. The joined flag changes at once and gates the
 * requests; the connected and disconnected states and the channel lists change only when their
 * closure runs. The listener is therefore called from Service and not from inside a request.
 */
#include "platform/photon/chat/ChatClient.h"

#include <algorithm>

namespace platform::photon::chat {

ChatClient::ChatClient(IChatClientListener& listener, ChatHub& hub) : listener(listener), hub(hub) {}

ChatClient::~ChatClient() {
  // The hub holds raw pointers to joined clients, so it must forget this one. A hub destroyed
  // earlier has already dropped its clients, leaving joined false, and is not touched here.
  if (joined) {
    hub.Leave(*this);
  }
}

bool ChatClient::Connect(const std::string& appId, const std::string& version, const AuthenticationValues& auth) {
  if (appId.empty() || auth.UserId.empty()) {
    Post([this] {
      listener.DebugReturn(DebugLevel::Error, "Chat connect refused: an application id and a user id are required");
    });
    return false;
  }
  // A second Connect while joined is refused without telling the listener.
  if (joined) {
    return false;
  }
  userId = auth.UserId;
  appVersion = version;
  joined = true;
  hub.Join(*this);
  SetState(ChatState::ConnectingToFrontEnd);
  // The connected state is set when Service runs this, so CanChat is false until then and true
  // inside OnConnected. SetState posts its own notice from here, so OnChatStateChange for the
  // connected state follows in the next Service call.
  Post([this] {
    SetState(ChatState::ConnectedToFrontEnd);
    listener.OnConnected();
  });
  return true;
}

void ChatClient::Disconnect() {
  if (!joined) {
    return;
  }
  SetState(ChatState::Disconnecting);
  Drop();
}

void ChatClient::Drop() {
  hub.Leave(*this);
  joined = false;
  // The lists are cleared through the queue rather than at once, so messages queued before the
  // drop still find their channel and reach the listener ahead of OnDisconnected.
  Post([this] {
    publicChannels.clear();
    privateChannels.clear();
    SetState(ChatState::Disconnected);
    listener.OnDisconnected();
  });
}

void ChatClient::SetState(ChatState value) {
  state = value;
  Post([this, value] { listener.OnChatStateChange(value); });
}

void ChatClient::Service() {
  // A callback may destroy this client. The batch and the running delivery are locals, so the loop
  // can check the watch and stop without touching the client; the remaining deliveries are
  // discarded.
  const engine::LifeToken::Watch alive = life.Watcher();
  // What a callback posts (a reply to a reply) waits for the next call.
  std::deque<Delivery> due;
  due.swap(inbox);
  while (!due.empty() && alive.Alive()) {
    Delivery delivery = std::move(due.front());
    due.pop_front();
    delivery();
  }
}

bool ChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
  if (!joined || channels.empty()) {
    return false;
  }
  hub.Subscribe(*this, channels, historyLength);
  return true;
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
  if (!joined || channels.empty()) {
    return false;
  }
  hub.Unsubscribe(*this, channels);
  return true;
}

bool ChatClient::PublishMessage(const std::string& channel, const ChatPayload& message) {
  return joined && hub.Publish(*this, channel, message);
}

bool ChatClient::SendPrivateMessage(const std::string& target, const ChatPayload& message) {
  if (!joined || target.empty()) {
    return false;
  }
  // The hub reports nothing back: true means the client was joined and a target was named, not
  // that the target is connected.
  hub.SendPrivate(*this, target, message);
  return true;
}

bool ChatClient::SetOnlineStatus(int status, const std::string& message) {
  if (!joined) {
    return false;
  }
  hub.SetStatus(*this, status, message);
  return true;
}

bool ChatClient::AddFriends(const std::vector<std::string>& users) {
  if (!joined) {
    return false;
  }
  hub.AddFriends(*this, users);
  return true;
}

const ChatChannel* ChatClient::FindPublicChannel(const std::string& name) const {
  const auto found = std::find_if(publicChannels.begin(), publicChannels.end(),
                                  [&](const ChatChannel& channel) { return channel.Name == name; });
  return found != publicChannels.end() ? &*found : nullptr;
}

void ChatClient::DeliverSubscribed(const std::vector<std::string>& names) {
  Post([this, names] {
    for (const std::string& name : names) {
      // Subscribing again to a held channel keeps its messages and adds no second entry.
      if (FindPublicChannel(name) == nullptr) {
        publicChannels.push_back(ChatChannel{name, false, {}, {}});
      }
    }
    listener.OnSubscribed(names, std::vector<bool>(names.size(), true));
  });
}

void ChatClient::DeliverUnsubscribed(const std::vector<std::string>& names) {
  Post([this, names] {
    std::erase_if(publicChannels, [&](const ChatChannel& channel) {
      return std::find(names.begin(), names.end(), channel.Name) != names.end();
    });
    listener.OnUnsubscribed(names);
  });
}

void ChatClient::DeliverMessages(const std::string& channel, std::vector<ChatHub::Message> messages) {
  Post([this, channel, messages = std::move(messages)] {
    // Looked up at delivery, because deliveries queued earlier may have added or removed channels
    // since this was posted.
    const auto found = std::find_if(publicChannels.begin(), publicChannels.end(),
                                    [&](const ChatChannel& held) { return held.Name == channel; });
    if (found == publicChannels.end()) {
      // Left before the messages arrived.
      return;
    }
    std::vector<std::string> senders;
    std::vector<ChatPayload> payloads;
    for (const ChatHub::Message& message : messages) {
      found->Add(message.Sender, message.Payload);
      senders.push_back(message.Sender);
      payloads.push_back(message.Payload);
    }
    listener.OnGetMessages(channel, senders, payloads);
  });
}

void ChatClient::DeliverPrivate(const std::string& channel, const ChatHub::Message& message) {
  Post([this, channel, message] {
    auto found = std::find_if(privateChannels.begin(), privateChannels.end(),
                              [&](const ChatChannel& held) { return held.Name == channel; });
    if (found == privateChannels.end()) {
      privateChannels.push_back(ChatChannel{channel, true, {}, {}});
      // push_back may reallocate, so the iterator is taken again.
      found = privateChannels.end() - 1;
    }
    found->Add(message.Sender, message.Payload);
    listener.OnPrivateMessage(message.Sender, message.Payload, channel);
  });
}

void ChatClient::DeliverStatus(const std::string& user, int status, const std::string& message) {
  Post([this, user, status, message] { listener.OnStatusUpdate(user, status, !message.empty(), message); });
}

void ChatClient::DeliverUserSubscribed(const std::string& channel, const std::string& user, bool subscribed) {
  Post([this, channel, user, subscribed] {
    if (subscribed) {
      listener.OnUserSubscribed(channel, user);
    } else {
      listener.OnUserUnsubscribed(channel, user);
    }
  });
}

} // namespace platform::photon::chat
