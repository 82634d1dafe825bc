#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Marivel {

enum class LocalNotificationType {
  None = 0,
  ComeBack1 = 1,
  ComeBack2 = 2,
  ComeBack3 = 3,
  BlueEnergyRestored = 4,
  DailyRewardsAvailable = 5
};

// One notification of the title file "LocalNotificationSettings". Title and Text are
// localization keys.
struct LocalNotificationModel {
  LocalNotificationType Type = LocalNotificationType::None;
  std::string Title = "Title";
  std::string Text = "Text";
  bool IgnoreBannedTimePeriods = false;
  // Members of one non-empty group compete: at most one of them is scheduled.
  std::string PriorityGroup;
  int Priority = 0;
  double TimeOffsetSec = 10.0;
  std::string SmallIcon = "notify_icon_small";
  std::string LargeIcon = "notify_icon_small";
  std::string TargetChannel = "rondelia_channel";

  // Its members but the type as "name: value", joined by ", ".
  std::string ToString() const;
};

// Missing members keep their defaults; the type is read by member name or number.
void from_json(const nlohmann::json& json, LocalNotificationModel& model);

} // namespace Marivel
