#pragma once

#include <chrono>
#include <string>

namespace platform::push {

// A notification to show later on a channel.
struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime{};
  std::string channelId;
};

// One that the platform holds, with the id it gave it.
struct ScheduledNotification {
  int id = 0;
  LocalNotification notification;
};

} // namespace platform::push
