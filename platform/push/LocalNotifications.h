#pragma once

#include "platform/push/LocalNotification.h"
#include "platform/push/NotificationChannel.h"

#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform::push {

// The platform's local-notification facility, local stand-in: it keeps the channels and the
// scheduled list that a real device would show from. With a storage file (the data folder) both
// survive a restart, written atomically on every change. While the game runs, a due notification
// is shown on the desktop (or logged) and leaves the list; nothing is shown while the game is
// closed. Main thread only.
class LocalNotifications {
public:
  // Loads what the file holds (an unreadable file is logged and left for the next write to
  // replace) and keeps every later change there. An empty path keeps the list in memory only.
  static void SetStorageFile(std::filesystem::path file);
  // Shows and removes every notification due at `now`; returns how many. Runs once a second from
  // a frame hook once StartDelivery was called.
  static int DeliverDue(std::chrono::system_clock::time_point now);
  static void StartDelivery();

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
