#pragma once

#include "foundation/serialization/JsonField.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Marivel {

// Multiplayer matches played and won, counted by the backend (read-only data "MS"); the client
// only reads them.
struct MultiplayerStats {
  std::uint64_t MultiplayerPlayed = 0;
  std::uint64_t MultiplayerWon = 0;

  // "MultiplayerPlayed: {0}, MultiplayerWon: {1}"
  std::string ToString() const {
    return "MultiplayerPlayed: " + std::to_string(MultiplayerPlayed) +
           ", MultiplayerWon: " + std::to_string(MultiplayerWon);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("MP", &MultiplayerStats::MultiplayerPlayed),
                           Field("MW", &MultiplayerStats::MultiplayerWon));
  }
};

} // namespace Marivel
