#pragma once

#include "backend/notifications/LocalNotificationSettings.h"
#include "foundation/application/ILocalNotificationPlanner.h"

#include <optional>
#include <string>
#include <vector>

namespace Marivel {

// Creates the notification channels and plans the local notifications of a pause: the
// notifications without a priority group are tried in list order, then each group's members by
// priority (highest first, list order among equals) until one is scheduled. The application
// manager hands in the settings and calls it on every pause. Main thread only.
class PushNotificationsManager : public Application::ILocalNotificationPlanner {
public:
  bool HasSettings() const override { return localNotificationSettings.has_value(); }
  void SetSettings(const std::string& settingsJson) override;
  void ScheduleNotifications() override;

  const std::optional<LocalNotificationSettings>& Settings() const { return localNotificationSettings; }
  void SetLocalNotificationSettings(LocalNotificationSettings settings) {
    localNotificationSettings = std::move(settings);
  }

  static void CreateChannels(const std::vector<LocalNotificationsChannelModel>& channels);
  void ScheduleNotifications(const std::vector<LocalNotificationModel>& notifications, bool cancelPrevious);
  // Whether it was scheduled (a negative delay is not).
  bool ScheduleNotification(const LocalNotificationModel& notificationModel);
  static void ScheduleNotification(int id, double delay, const std::string& title, const std::string& message,
                                   const std::string& channelId);
  static void CancelAllNotifications();
  static void CancelNotification(int id);

  // The clock, the account's blue energy and the recharge rates as they stand.
  static NotificationPlanningState CurrentState();

private:
  std::optional<LocalNotificationSettings> localNotificationSettings;
};

} // namespace Marivel
