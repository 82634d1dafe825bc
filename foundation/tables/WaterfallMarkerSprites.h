/*
 * Describes one sprite set as data and links it to a marker table. JSON holds only the table's
 * key; reading eventMarkersTable loads the table, which Table() then hands out.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/IMarkerSprites.h"
#include "foundation/tables/TableReference.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Tables {
// Declared only, since a shared_ptr member does not need the full type; code that reads this
// struct from JSON does, because the reference's cast needs it.
class EventMarkersTable;
}

namespace Marivel::Data::TableDatabase::Records {

// A selectable sprite set of Waterfall markers, with its own marker table per combo level.
struct WaterfallMarkerSprites : IMarkerSprites {
  QTEType GetQTEType() const override { return QTEType::Waterfall; }

  bool IsSettable() const { return isSettable; }
  const std::string& Icon() const { return icon; }
  const std::string& Ability() const { return ability; }
  const std::string& AbilitySwipe() const { return abilitySwipe; }

  // On by default, unlike the flag of the same name on tap-sound sets.
  bool isSettable = true;
  std::string icon{};
  std::string ability{};
  std::string abilitySwipe{};
  Marivel::Data::TableReference<Tables::EventMarkersTable> eventMarkersTable{};

  // Null when the reference was null or named a table of another type, so check before use.
  const std::shared_ptr<const Tables::EventMarkersTable>& Table() const { return eventMarkersTable.table; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("isSettable", &WaterfallMarkerSprites::isSettable),
                           Field("icon", &WaterfallMarkerSprites::icon),
                           Field("ability", &WaterfallMarkerSprites::ability),
                           Field("abilitySwipe", &WaterfallMarkerSprites::abilitySwipe),
                           Field("eventMarkersTable", &WaterfallMarkerSprites::eventMarkersTable));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
