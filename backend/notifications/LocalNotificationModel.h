#pragma once

#include "foundation/common/EnumNames.h"
#include "foundation/serialization/JsonField.h"

#include <tuple>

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

  // The type is read by member name or number.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using M = LocalNotificationModel;
    return std::make_tuple(Field("Type", &M::Type), Field("Title", &M::Title), Field("Text", &M::Text),
                           Field("IgnoreBannedTimePeriods", &M::IgnoreBannedTimePeriods),
                           Field("PriorityGroup", &M::PriorityGroup), Field("Priority", &M::Priority),
                           Field("TimeOffsetSec", &M::TimeOffsetSec), Field("SmallIcon", &M::SmallIcon),
                           Field("LargeIcon", &M::LargeIcon), Field("TargetChannel", &M::TargetChannel));
  }
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::LocalNotificationType, None, ComeBack1, ComeBack2, ComeBack3, BlueEnergyRestored,
                  DailyRewardsAvailable)
