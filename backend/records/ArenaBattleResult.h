/*
 * Holds a battle outcome and pairs its members with their JSON keys.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>
#include <utility>

namespace Marivel {

// The outcome of one arena battle.
struct ArenaBattleResult {
  bool HasWon = false;
  std::string OpponentId;

  // Needed because the constructor below suppresses the implicit default one.
  ArenaBattleResult() = default;
  ArenaBattleResult(bool hasWon, std::string opponentId) : HasWon(hasWon), OpponentId(std::move(opponentId)) {}

  bool operator==(const ArenaBattleResult&) const = default;

  // The key texts are the JSON format, so renaming a member must leave them unchanged.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("HasWon", &ArenaBattleResult::HasWon),
                           Field("OpponentId", &ArenaBattleResult::OpponentId));
  }
};

} // namespace Marivel
