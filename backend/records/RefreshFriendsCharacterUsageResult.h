/*
 * Carries a refresh time and a flag, and binds both to their JSON keys.
 */
#pragma once

#include "backend/records/DateTimeJson.h"
#include "foundation/serialization/JsonField.h"

#include <chrono>
#include <string>
#include <tuple>

namespace Marivel {

// Answer of "tryRefreshFriendsCharacterUsage".
struct RefreshFriendsCharacterUsageResult {
  // Starts at the clock's epoch, and goes through the date-time converter of DateTimeJson.h when
  // the record is read or written.
  std::chrono::system_clock::time_point NextRefreshTime{};
  bool WasRefreshed = false;

  // "NextRefreshTime: {0}, WasRefreshed: {1}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("NextRefreshTime", &RefreshFriendsCharacterUsageResult::NextRefreshTime),
                           Field("WasRefreshed", &RefreshFriendsCharacterUsageResult::WasRefreshed));
  }
};

} // namespace Marivel
