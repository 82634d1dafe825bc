/*
 * Carries a refresh flag and a date, and binds both to their JSON keys.
 */
#pragma once

#include "backend/records/DateTimeJson.h"
#include "foundation/serialization/JsonField.h"

#include <chrono>
#include <string>
#include <tuple>

namespace Marivel {

// Answer of "tryRefreshDailyQuests".
struct RefreshDailyQuestsResult {
  bool CanRefresh = false;
  // Starts at the clock's epoch; the converter in DateTimeJson.h, which must stay included,
  // handles its ISO text.
  std::chrono::system_clock::time_point NextRefreshDate{};

  // "CanRefresh: {0}, NextRefreshDate: {1}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CanRefresh", &RefreshDailyQuestsResult::CanRefresh),
                           Field("NextRefreshDate", &RefreshDailyQuestsResult::NextRefreshDate));
  }
};

} // namespace Marivel
