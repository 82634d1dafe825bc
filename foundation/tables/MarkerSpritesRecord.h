/*
 * Gathers the selectable sprite sets of three marker families in a single row. Each family has its
 * own list because its sets are of a different type, and a reader goes straight to the list of the
 * family it needs. The lists are independent, so an index into one says nothing about the others.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/BubbleMarkerSprites.h"
#include "foundation/tables/ReflectMarkerSprites.h"
#include "foundation/tables/WaterfallMarkerSprites.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// The selectable marker sprite sets per family; readers use the first row.
class MarkerSpritesRecord : public Quorin::TableDatabase::Core::Record<MarkerSpritesRecord> {
public:
  // Like the two accessors after it, this returns a reference to the row's own list, which must
  // not be used once the row is gone.
  const std::vector<Marivel::Data::TableDatabase::Records::WaterfallMarkerSprites>& WaterfallSprites() const {
    return waterfallSprites;
  }
  const std::vector<Marivel::Data::TableDatabase::Records::ReflectMarkerSprites>& ReflectSprites() const {
    return reflectSprites;
  }
  const std::vector<Marivel::Data::TableDatabase::Records::BubbleMarkerSprites>& BubbleSprites() const {
    return bubbleSprites;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("waterfallSprites", &MarkerSpritesRecord::waterfallSprites),
                                          Field("reflectSprites", &MarkerSpritesRecord::reflectSprites),
                                          Field("bubbleSprites", &MarkerSpritesRecord::bubbleSprites)));
  }

  // All three lists start empty, and they may differ in length, so an index has to be checked
  // against the list it is used on.
  std::vector<Marivel::Data::TableDatabase::Records::WaterfallMarkerSprites> waterfallSprites{};
  std::vector<Marivel::Data::TableDatabase::Records::ReflectMarkerSprites> reflectSprites{};
  std::vector<Marivel::Data::TableDatabase::Records::BubbleMarkerSprites> bubbleSprites{};
};

} // namespace Marivel::Data::TableDatabase::Records
