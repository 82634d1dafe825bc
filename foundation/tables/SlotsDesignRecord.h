/*
 * Keeps two independent lists of slot designs, one for Waterfall and one for Reflect, in a single
 * row. The getters return references into the row, so no list is copied and the row must outlive
 * their use.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/ReflectSlotsDesign.h"
#include "foundation/tables/WaterfallSlotsDesign.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// The selectable slot designs; readers use the first row.
class SlotsDesignRecord : public Quorin::TableDatabase::Core::Record<SlotsDesignRecord> {
public:
  const std::vector<Marivel::Data::TableDatabase::Records::WaterfallSlotsDesign>& WaterfallDesign() const {
    return waterfallDesign;
  }
  const std::vector<Marivel::Data::TableDatabase::Records::ReflectSlotsDesign>& ReflectDesign() const {
    return reflectDesign;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("waterfallDesign", &SlotsDesignRecord::waterfallDesign),
                                          Field("reflectDesign", &SlotsDesignRecord::reflectDesign)));
  }

  // Both lists start empty and nothing here ties their lengths together, so an index valid in one
  // may be out of range in the other.
  std::vector<Marivel::Data::TableDatabase::Records::WaterfallSlotsDesign> waterfallDesign{};
  std::vector<Marivel::Data::TableDatabase::Records::ReflectSlotsDesign> reflectDesign{};
};

} // namespace Marivel::Data::TableDatabase::Records
