/*
 * Turns the title file's JSON text into notification settings and works out how many seconds from
 * now one notification is to fire. Reading parses the text, drops nulls, fills the struct and then
 * checks tree and struct together, so a refused file yields no settings at all. The delay starts
 * from a base chosen by the notification's type and is then pushed out of the two banned periods
 * on the device's local time line. The remaining methods render the records as text and convert a
 * channel to the platform's form.
 */
#include "backend/notifications/LocalNotificationSettings.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <type_traits>

namespace Marivel {

namespace {

using std::chrono::seconds;
constexpr std::int64_t Day = 86'400;

using Common::Serialization::Json;
using Common::Serialization::JsonException;
using Common::Serialization::JsonSerializer;

// The title file's nulls stand for "not set": dropped, so the member keeps its default.
void DropNulls(Json& node) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end();) {
      if (it->is_null()) {
        // erase returns the iterator behind the removed member, so only the other branch advances;
        // advancing here as well would skip a member.
        it = node.erase(it);
      } else {
        DropNulls(*it);
        ++it;
      }
    }
  } else if (node.is_array()) {
    // A null that is itself an array element stays, because the recursive call removes members of
    // objects only.
    for (auto& item : node) {
      DropNulls(item);
    }
  }
}

// Why the records read from `root` (nulls dropped) cannot be used; empty when they can.
std::string Refusal(const Json& root, const LocalNotificationSettings& settings) {
  // Looked up in the tree, because in the filled struct a missing Id and an empty one look the
  // same. Nulls are gone by now, so a null Id counts as missing, while an empty string passes.
  if (const auto channels = root.find("Channels"); channels != root.end()) {
    for (const auto& channel : *channels) {
      if (!channel.contains("Id")) {
        return "a channel has no Id";
      }
    }
  }
  for (const auto& notification : settings.Notifications) {
    // The type may come as a number, so it is turned into its name and parsed back; a value whose
    // name does not parse is no listed type.
    if (!Common::ParseEnumName<LocalNotificationType>(Common::EnumName(notification.Type))) {
      return "unknown notification type " + Common::EnumName(notification.Type);
    }
  }
  return {};
}

// The first remainder keeps the sign of its operand, so Day is added and the remainder taken again
// to land in 0..86399. For -3600: -3600 + 86400 = 82800, which is 23:00.
std::int64_t TimeOfDay(std::int64_t localSeconds) { return ((localSeconds % Day) + Day) % Day; }

// The local fire time (seconds since the epoch on the local time line) moved to the period's
// next End at or after it.
std::int64_t ToNextEnd(std::int64_t fireLocal, const TimePeriod& period) {
  // A negative difference means that this day's End has passed, so the next day's is taken. With
  // End 08:00 and a fire time of 23:00: 28800 - 82800 = -54000, plus 86400 gives 32400, nine
  // hours. Exactly at End the difference is 0 and the time stays.
  std::int64_t delta = period.End.TimeOfDay().count() - TimeOfDay(fireLocal);
  if (delta < 0) delta += Day;
  return fireLocal + delta;
}

// A period whose start equals its end (also one the title file leaves out) bans nothing: read
// as wrapping it would ban the whole day but one instant.
bool InPeriod(const TimePeriod& period, std::int64_t fireLocal) {
  return !(period.Start == period.End) && period.Contains(TimePeriod::LocalTimePoint{} + seconds(fireLocal));
}

const char* Flag(bool value) { return value ? "True" : "False"; }

std::string Number(double value) {
  std::ostringstream text;
  // The stream drops trailing zeros: 10.0 becomes "10", where std::to_string would give
  // "10.000000".
  text << value;
  return text.str();
}

template <typename T>
std::string Joined(const std::vector<T>& items) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += ' ';
    // Must be decided at compile time: a number has no ToString, so the other branch would not
    // compile for it.
    if constexpr (std::is_arithmetic_v<T>) {
      text += std::to_string(item);
    } else {
      text += item.ToString();
    }
  }
  return text;
}

} // namespace

std::string LocalNotificationModel::ToString() const {
  return "Title: " + Title + ", Text: " + Text + ", IgnoreBannedTimePeriods: " + Flag(IgnoreBannedTimePeriods) +
         ", PriorityGroup: " + PriorityGroup + ", Priority: " + std::to_string(Priority) +
         ", TimeOffsetSec: " + Number(TimeOffsetSec) + ", SmallIcon: " + SmallIcon + ", LargeIcon: " + LargeIcon +
         ", TargetChannel: " + TargetChannel;
}

std::string LocalNotificationsChannelModel::ToString() const {
  return "Id: " + Id + ", Title: " + Title + ", Description: " + Description +
         ", Importance: " + std::to_string(Importance) + ", CanBypassDnd: " + Flag(CanBypassDnd) +
         ", CanShowBadge: " + Flag(CanShowBadge) + ", EnableLights: " + Flag(EnableLights) +
         ", EnableVibration: " + Flag(EnableVibration) +
         ", LockScreenVisibility: " + std::to_string(LockScreenVisibility) +
         ", VibrationPattern: " + Joined(VibrationPattern);
}

std::string LocalNotificationSettings::ToString() const {
  return "NightBannedPeriod: " + NightBannedPeriod.ToString() +
         ", MorningBannedPeriod: " + MorningBannedPeriod.ToString() + ", Channels: " + Joined(Channels) +
         ", Notifications: " + Joined(Notifications);
}

platform::push::NotificationChannel LocalNotificationsChannelModel::ToPlatformChannel() const {
  using Level = platform::push::Importance;
  platform::push::NotificationChannel channel;
  channel.id = Id;
  channel.name = Title;
  channel.description = Description;
  // Numbers outside the expected range still give a level: 0 and below become None, 4 and above
  // High. Both 1 and 2 become Low.
  channel.importance = Importance <= 0   ? Level::None
                       : Importance <= 2 ? Level::Low
                       : Importance == 3 ? Level::Default
                                         : Level::High;
  channel.canBypassDnd = CanBypassDnd;
  channel.canShowBadge = CanShowBadge;
  channel.enableLights = EnableLights;
  channel.enableVibration = EnableVibration;
  // Clamped before the cast, so that a 5 in the file becomes 1 and not an enum value nobody
  // defined.
  channel.lockScreenVisibility =
      static_cast<platform::push::LockScreenVisibility>(std::clamp(LockScreenVisibility, -1, 1));
  channel.vibrationPattern.assign(VibrationPattern.begin(), VibrationPattern.end());
  return channel;
}

std::optional<LocalNotificationSettings> LocalNotificationSettings::Read(const std::string& json) {
  try {
    Json root = JsonSerializer::Parse(json);
    // Valid JSON need not be an object: a bare list or number parses too and is turned away here.
    CHECK_OR_RETURN_MSG(root.is_object(), std::nullopt, "LocalNotificationSettings cannot be read: not a JSON object");
    DropNulls(root);
    auto settings = JsonSerializer::DeserializeTree<LocalNotificationSettings>(root);
    if (const std::string refusal = Refusal(root, settings); !refusal.empty()) {
      engine::Debug::LogError("LocalNotificationSettings cannot be read: " + refusal);
      return std::nullopt;
    }
    return settings;
  } catch (const JsonException& error) {
    engine::Debug::LogError(std::string("LocalNotificationSettings cannot be read: ") + error.what());
    return std::nullopt;
  }
}

double LocalNotificationSettings::GetTimeOffsetForNotification(const LocalNotificationModel& notification,
                                                               const NotificationPlanningState& state) const {
  const std::int64_t utcNow = std::chrono::duration_cast<seconds>(state.utcNow.time_since_epoch()).count();
  double base = notification.TimeOffsetSec;
  switch (notification.Type) {
  // Seconds left until the next UTC midnight, whatever TimeOffsetSec says. At 22:00 UTC that is
  // 86400 - 79200 = 7200; at midnight itself it is a full day, not 0.
  case LocalNotificationType::DailyRewardsAvailable: base = static_cast<double>(Day - TimeOfDay(utcNow)); break;
  case LocalNotificationType::BlueEnergyRestored: {
    const CurrencyRechargeRate* rate = nullptr;
    if (state.rechargeRates != nullptr) {
      const auto found = std::find_if(state.rechargeRates->begin(), state.rechargeRates->end(),
                                      [](const CurrencyRechargeRate& r) { return r.Type == ResourceType::BE; });
      if (found != state.rechargeRates->end()) rate = &*found;
    }
    if (rate == nullptr || !state.blueEnergy) {
      engine::Debug::LogWarning("No blue-energy recharge rate or energy; the energy notification is not scheduled");
      return -1.0;
    }
    const auto [value, cap] = *state.blueEnergy;
    const std::int64_t perUnit = rate->SecondsForUnitRestoration();
    // Full energy leaves nothing to announce, and without a positive time per unit no moment can
    // be computed.
    if (cap == value || perUnit <= 0) return -1.0;
    // Time until the energy is full: with value 12, cap 20 and 300 seconds per unit, 8 * 300 =
    // 2400. Both operands are widened first so that the arithmetic is not done in int. A value
    // above the cap gives a negative base, which is returned below as "not to be scheduled".
    base = static_cast<double>((static_cast<std::int64_t>(cap) - static_cast<std::int64_t>(value)) * perUnit);
    break;
  }
  default: break;
  }
  // NaN must not reach llround, and a negative base is already the final answer. A notification
  // that ignores the periods keeps its fraction of a second; the others are rounded to whole
  // seconds.
  if (std::isnan(base) || base < 0.0 || notification.IgnoreBannedTimePeriods) {
    return base;
  }
  // The periods are given in local time, so the clock is shifted first; the return subtracts the
  // same localNow, so the offset does not leak into the delay.
  const std::int64_t localNow = utcNow + state.localOffset.count();
  std::int64_t fire = localNow + static_cast<std::int64_t>(std::llround(base));
  // Night has to come first, so that a time moved to the night's end is still tested against the
  // morning. With night 22:00-07:00 and morning 06:30-09:00, 23:30 moves to 07:00 and then to
  // 09:00.
  if (InPeriod(NightBannedPeriod, fire)) fire = ToNextEnd(fire, NightBannedPeriod);
  if (InPeriod(MorningBannedPeriod, fire)) fire = ToNextEnd(fire, MorningBannedPeriod);
  return static_cast<double>(fire - localNow);
}

} // namespace Marivel
