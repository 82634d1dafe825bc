/*
 * Holds the daily reward check and its JSON keys, as a base for records that add to it.
 */
#pragma once

#include "backend/records/DateTimeJson.h"
#include "foundation/serialization/JsonField.h"

#include <chrono>
#include <string>
#include <tuple>

namespace Marivel {

// Answer of "checkIfCanHaveDailyReward".
struct DailyRewardCheckData {
  bool CanHaveReward = false;
  int Streak = 0;
  int Status = 0;
  // The clock's epoch by default, which is also what a JSON null is read as.
  std::chrono::system_clock::time_point NextEligibleGrant{};

  virtual ~DailyRewardCheckData() = default;

  // "CanHaveReward: {0}, Streak: {1}, Status: {2}, NextEligibleGrant: {3}"
  virtual std::string ToString() const;

  // DailyRewardAndStreakData repeats these four keys in its own Fields, so a field added here must
  // be added there too.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CanHaveReward", &DailyRewardCheckData::CanHaveReward),
                           Field("Streak", &DailyRewardCheckData::Streak),
                           Field("Status", &DailyRewardCheckData::Status),
                           Field("NextEligibleGrant", &DailyRewardCheckData::NextEligibleGrant));
  }
};

} // namespace Marivel
