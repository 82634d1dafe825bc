/*
 * Carries the answer to an arena battle start: a flag, two date-times and an error code, each
 * bound to its JSON key.
 */
#pragma once

#include "backend/records/ArenaError.h"
#include "backend/records/DateTimeJson.h"
#include "foundation/serialization/JsonField.h"

#include <chrono>
#include <string>
#include <tuple>

namespace Marivel {

// Answer of the arena's battle start (no cloud script the client calls returns it).
struct StartArenaBattleResult {
  bool CanStart = false;
  // Both date-times start at the clock's epoch until an answer fills them.
  std::chrono::system_clock::time_point BattleCooldownTime{};
  std::chrono::system_clock::time_point ArenaBattlesRefreshDate{};
  ArenaError ErrorCode = ArenaError::None;

  // Depends on ErrorCode alone and does not look at CanStart: a default record has CanStart false
  // and still answers "No error.", so test CanStart separately.
  std::string ErrorMessage() const;
  // "CanStart: {0}, BattleCooldownTime: {1}, ArenaBattlesRefreshDate: {2}, ErrorCode: {3}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CanStart", &StartArenaBattleResult::CanStart),
                           Field("BattleCooldownTime", &StartArenaBattleResult::BattleCooldownTime),
                           Field("ArenaBattlesRefreshDate", &StartArenaBattleResult::ArenaBattlesRefreshDate),
                           Field("ErrorCode", &StartArenaBattleResult::ErrorCode));
  }
};

} // namespace Marivel
