#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform::push {

// The visible part of a push message.
struct PushNotification {
  std::string title;
  std::string body;
};

// A push message as the messaging client hands it over: an optional notification part and the
// data part (the game reads "NOTT", "NSI", "CD", "YT" and "NT" there).
struct PushMessage {
  std::optional<PushNotification> notification;
  std::map<std::string, std::string> data;
  std::string messageId;
};

} // namespace platform::push
