/*
 * Links a game mode to the player level it requires. ModeUnlockTable searches these rows by mode
 * and returns the first match.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/GameMode.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The player level that unlocks a game mode.
class ModeUnlockRecord : public Quorin::TableDatabase::Core::Record<ModeUnlockRecord> {
public:
  Marivel::GameMode Mode() const { return mode; }
  int RequiredLevel() const { return requiredLevel; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("mode", &ModeUnlockRecord::mode),
                                          Field("requiredLevel", &ModeUnlockRecord::requiredLevel)));
  }

  // The table compares modes for equality, not by bits, so a row must hold a single mode: a value
  // of 3 would match neither Story (1) nor Multiplayer (2).
  Marivel::GameMode mode = Marivel::GameMode::None;
  int requiredLevel = 1;
};

} // namespace Marivel::Data::TableDatabase::Records
