#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// Multiplayer matches played and won (read-only data "MS").
struct MultiplayerStats {
  int MatchesPlayed = 0;
  int MatchesWon = 0;

  // "MatchesPlayed: {0}, MatchesWon: {1}"
  std::string ToString() const {
    return "MatchesPlayed: " + std::to_string(MatchesPlayed) + ", MatchesWon: " + std::to_string(MatchesWon);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("MP", &MultiplayerStats::MatchesPlayed), Field("MW", &MultiplayerStats::MatchesWon));
  }
};

} // namespace Marivel
