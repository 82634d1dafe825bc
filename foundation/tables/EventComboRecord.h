/*
 * Describes one combo level as three numbers that Fields() binds to their keys after those of
 * BaseRecord. The row does no lookup itself; it carries its level so that a reader can compare
 * rows.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// One combo level: its score multiplier and the combo particle effect it plays.
class EventComboRecord : public Quorin::TableDatabase::Core::Record<EventComboRecord> {
public:
  int ComboLevel() const { return comboLevel; }
  float ComboMultiplier() const { return comboMultiplier; }
  int ParticlesIndex() const { return particlesIndex; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("comboLevel", &EventComboRecord::comboLevel),
                                          Field("comboMultiplier", &EventComboRecord::comboMultiplier),
                                          Field("particlesIndex", &EventComboRecord::particlesIndex)));
  }

  // An unfilled row has neutral values: a multiplier of 1 leaves a product unchanged, and a
  // particles index of -1 is no position in a zero-based list, so it must be checked before
  // indexing.
  int comboLevel = 0;
  float comboMultiplier = 1.0f;
  int particlesIndex = -1;
};

} // namespace Marivel::Data::TableDatabase::Records
