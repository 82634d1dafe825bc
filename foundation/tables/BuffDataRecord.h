/*
 * Pairs a kind of buff with a single number, serialized after the inherited row id.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/BuffType.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A buff's value; nothing in the game reads these.
class BuffDataRecord : public Quorin::TableDatabase::Core::Record<BuffDataRecord> {
public:
  BuffType Type() const { return type; }
  float Value() const { return value; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("type", &BuffDataRecord::type),
                                                                Field("value", &BuffDataRecord::value)));
  }

  // Score is the zero value of the enum, so a row without a type looks like a Score buff; with the
  // default value of 0 the two cannot be told apart.
  BuffType type = BuffType::Score;
  float value = 0.0f;
};

} // namespace Marivel::Data::TableDatabase::Records
