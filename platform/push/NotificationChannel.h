/*
 * Describes a notification channel as plain data, with defaults for what a caller leaves unset.
 */
#pragma once

#include <string>
#include <vector>

namespace platform::push {

// Numbered 0 to 3. The schedule file stores these numbers and its loader clamps to that range, so
// a new level needs a wider clamp.
enum class Importance { None, Low, Default, High };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

// A local-notification channel as the platform keeps it.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
  std::vector<long long> vibrationPattern;
};

} // namespace platform::push
