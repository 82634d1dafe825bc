/*
 * Groups the marker icons that apply from one combo level on with their slot colour. Fields()
 * binds the level, the colour and the nested icon list to keys, and GetMarkerData then searches
 * that list by family and event type.
 */
#pragma once

#include "engine/math/Color.h"
#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/EventMarkerRecordData.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/TableJsonConverters.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// Marker icons and the slot colour from one combo level on.
class EventMarkerRecord : public Quorin::TableDatabase::Core::Record<EventMarkerRecord> {
public:
  int ComboLevel() const { return comboLevel; }
  const engine::Color& SlotsColor() const { return slotsColor; }
  const std::vector<EventMarkerRecordData>& MarkersData() const { return markersData; }

  // The first entry whose family and event type both match; nullptr when none does.
  const EventMarkerRecordData* GetMarkerData(Marivel::QTEType qteType, Marivel::EventTypes eventType) const {
    // A linear scan in list order, so with duplicate pairs the earlier entry wins. With entries
    // (Tap, Bubble) and (Hold, Bubble), asking for Bubble and Hold skips the first, whose event
    // type differs, and returns the second.
    for (const EventMarkerRecordData& data : markersData) {
      if (data.qteType == qteType && data.eventType == eventType) {
        // The pointer leads into markersData and is not owned by the caller. It is valid only
        // while this record lives and the vector is not changed.
        return &data;
      }
    }
    return nullptr;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("comboLevel", &EventMarkerRecord::comboLevel),
                                                                Field("slotsColor", &EventMarkerRecord::slotsColor),
                                                                Field("markersData", &EventMarkerRecord::markersData)));
  }

  int comboLevel = 0;
  engine::Color slotsColor{};
  // The order of the entries matters only where two share the same family and event type.
  std::vector<EventMarkerRecordData> markersData{};
};

} // namespace Marivel::Data::TableDatabase::Records
