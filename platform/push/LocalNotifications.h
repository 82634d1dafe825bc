#pragma once

#include "platform/push/LocalNotification.h"
#include "platform/push/NotificationChannel.h"

#include <string_view>
#include <vector>

namespace platform::push {

// The platform's local-notification facility, local stand-in: it keeps the channels and the
// scheduled list that a real device would show from (the front end or a test reads them).
// Main thread only.
class LocalNotifications {
public:
  // Registers or updates a channel (same id: replaced).
  static void CreateChannel(NotificationChannel channel);
  static const NotificationChannel* GetChannel(std::string_view id);
  static const std::vector<NotificationChannel>& Channels();

  // The platform id of the scheduled notification, or -1 (with a warning) when its channel does
  // not exist: the platform would never show it.
  static int Schedule(LocalNotification notification);
  static void CancelAll();
  static void Cancel(int id);
  static const std::vector<ScheduledNotification>& Scheduled();

  static void Reset();
};

} // namespace platform::push
