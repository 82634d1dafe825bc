/*
 * Carries one string key on top of the base record and adds it to the inherited field list.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A loading-screen tip (a localization key).
class TipMessageRecord : public Quorin::TableDatabase::Core::Record<TipMessageRecord> {
public:
  // Returns a reference into the record, valid only as long as the record lives.
  const std::string& Tip() const { return tip; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("tip", &TipMessageRecord::tip)));
  }

  std::string tip{};
};

} // namespace Marivel::Data::TableDatabase::Records
