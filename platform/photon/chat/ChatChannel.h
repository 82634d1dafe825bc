#pragma once

#include "platform/photon/chat/ChatPayload.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform::photon::chat {

// A channel as a client holds it: its messages and their senders in arrival order.
struct ChatChannel {
  std::string Name;
  bool IsPrivate = false;
  std::vector<std::string> Senders;
  std::vector<ChatPayload> Messages;

  void Add(const std::string& sender, const ChatPayload& message) {
    Senders.push_back(sender);
    Messages.push_back(message);
  }
  std::size_t MessageCount() const { return Messages.size(); }
};

} // namespace platform::photon::chat
