#pragma once

#include "foundation/serialization/JsonField.h"
#include "platform/push/NotificationChannel.h"

#include <cstdint>
#include <string>
#include <tuple>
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

  // A channel must name its Id (the reader refuses one without).
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using M = LocalNotificationsChannelModel;
    return std::make_tuple(Field("Id", &M::Id), Field("Title", &M::Title), Field("Description", &M::Description),
                           Field("Importance", &M::Importance), Field("CanBypassDnd", &M::CanBypassDnd),
                           Field("CanShowBadge", &M::CanShowBadge), Field("EnableLights", &M::EnableLights),
                           Field("EnableVibration", &M::EnableVibration),
                           Field("LockScreenVisibility", &M::LockScreenVisibility),
                           Field("VibrationPattern", &M::VibrationPattern));
  }
};

} // namespace Marivel
