#pragma once

#include "platform/push/NotificationChannel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Marivel {

// A notification channel of the title file; Importance and LockScreenVisibility use the numbers
// of the device's notification facility (importance 0..4, visibility -1..1).
struct LocalNotificationsChannelModel {
  std::string Id;
  std::string Title;
  std::string Description;
  int Importance = 3;
  bool CanBypassDnd = false;
  bool CanShowBadge = true;
  bool EnableLights = false;
  bool EnableVibration = false;
  int LockScreenVisibility = 1;
  std::vector<std::int64_t> VibrationPattern;

  platform::push::NotificationChannel ToPlatformChannel() const;
  // Its members as "name: value", joined by ", "; the pattern's numbers joined by a blank.
  std::string ToString() const;
};

void from_json(const nlohmann::json& json, LocalNotificationsChannelModel& model);

} // namespace Marivel
