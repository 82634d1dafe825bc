#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/EventTypes.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The skill-based score multiplier of one event type: attribute level / divisor.
class CharacterAttributeMultiplierRecord
    : public Quorin::TableDatabase::Core::Record<CharacterAttributeMultiplierRecord> {
public:
  Marivel::EventTypes Type() const { return type; }
  // level / divisor in float. A divisor that is 0, negative or not a number is bad data (it would
  // give infinite scores): the table logs it at load and this answers the neutral 1.
  float GetMultiplier(int level) const;
  bool HasValidDivisor() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("type", &CharacterAttributeMultiplierRecord::type),
                                          Field("divisor", &CharacterAttributeMultiplierRecord::divisor)));
  }

  Marivel::EventTypes type = Marivel::EventTypes::Tap;
  float divisor = 1.0f;
};

} // namespace Marivel::Data::TableDatabase::Records
