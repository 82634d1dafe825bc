#pragma once

#include <string>

namespace Marivel::Application {

// The notification service as the application state drives it on pause: it decides which local
// notifications a pause schedules from the backend's local-notification settings.
class ILocalNotificationPlanner {
public:
  virtual ~ILocalNotificationPlanner() = default;

  virtual bool HasSettings() const = 0;
  virtual void SetSettings(const std::string& settingsJson) = 0;
  // Creates the settings' channels and schedules their notifications, cancelling earlier ones.
  virtual void ScheduleNotifications() = 0;
};

} // namespace Marivel::Application
