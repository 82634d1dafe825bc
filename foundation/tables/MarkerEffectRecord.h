/*
 * Holds the tap-effect sets that can be chosen for one marker family. A reader picks a set by its
 * index in the list, so reordering the sets in the data changes what a stored index means.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/MarkerEffects.h"
#include "foundation/tables/QTEType.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// The tap-effect sets of one marker family; index 0 is the default.
class MarkerEffectRecord : public Quorin::TableDatabase::Core::Record<MarkerEffectRecord> {
public:
  Marivel::QTEType QTEType() const { return qteType; }
  // The element type is written out in full because this accessor's name hides the MarkerEffects
  // struct inside the class. The list may be empty, so check its size before taking index 0.
  const std::vector<Marivel::Data::TableDatabase::Records::MarkerEffects>& MarkerEffects() const {
    return markerEffects;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("qteType", &MarkerEffectRecord::qteType),
                                          Field("markerEffects", &MarkerEffectRecord::markerEffects)));
  }

  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  std::vector<Marivel::Data::TableDatabase::Records::MarkerEffects> markerEffects{};
};

} // namespace Marivel::Data::TableDatabase::Records
