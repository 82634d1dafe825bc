#pragma once

#include "multiplayer/chat/PhotonMessageData.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

// A subscribed channel as the chat shows it: the messages read as records, in arrival order, and
// an optional time after which its messages are no longer shown.
struct ChatChannel {
  using TimePoint = std::chrono::system_clock::time_point;

  std::string Name;
  bool IsPrivate = false;
  std::vector<std::string> Senders;
  std::vector<PhotonMessageData> Messages;
  std::optional<TimePoint> TimeLimit;

  void SetTimeLimit(TimePoint utc) { TimeLimit = utc; }
  void Add(const std::string& sender, PhotonMessageData message) {
    Senders.push_back(sender);
    Messages.push_back(std::move(message));
  }
};

} // namespace Marivel
