#pragma once

#include "backend/notifications/LocalNotificationModel.h"
#include "backend/notifications/LocalNotificationsChannelModel.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/timer/TimePeriod.h"
#include "progression/currencies/CurrencyRechargeRate.h"

#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// What a notification's delay depends on at the moment it is planned.
struct NotificationPlanningState {
  std::chrono::system_clock::time_point utcNow{};
  // Device local time minus UTC.
  std::chrono::seconds localOffset{0};
  // The account's blue energy (value, cap); nothing when there is no account.
  std::optional<std::pair<int, int>> blueEnergy;
  const std::vector<CurrencyRechargeRate>* rechargeRates = nullptr;
};

// The title file "LocalNotificationSettings": two daily periods in which nothing may fire, the
// notifications and their channels.
struct LocalNotificationSettings {
  TimePeriod NightBannedPeriod;
  TimePeriod MorningBannedPeriod;
  std::vector<LocalNotificationModel> Notifications;
  std::vector<LocalNotificationsChannelModel> Channels;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using S = LocalNotificationSettings;
    return std::make_tuple(Field("NightBannedPeriod", &S::NightBannedPeriod),
                           Field("MorningBannedPeriod", &S::MorningBannedPeriod),
                           Field("Notifications", &S::Notifications), Field("Channels", &S::Channels));
  }

  // Nothing (logged) when the text is not the record. A null member keeps its default, as a
  // missing one does; a channel without an Id, or a type that is no notification type, refuses
  // the whole file.
  static std::optional<LocalNotificationSettings> Read(const std::string& json);
  // The periods, then the channels and the notifications, each list's texts joined by a blank.
  std::string ToString() const;

  // Seconds from now until the notification is to fire; negative: not to be scheduled. A fire
  // time in the night period moves to the night's end, then one in the morning period to the
  // morning's end; both ends are the next ones after the fire time, so periods that wrap past
  // midnight move later too, never earlier.
  double GetTimeOffsetForNotification(const LocalNotificationModel& notification,
                                      const NotificationPlanningState& state) const;
};

} // namespace Marivel
