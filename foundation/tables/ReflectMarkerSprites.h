/*
 * Describes one sprite set for the Reflect family: three strings, a selectable flag and a
 * reference to a marker table. The family is fixed by the override, so it is not among the JSON
 * fields.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/IMarkerSprites.h"
#include "foundation/tables/TableReference.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Tables {
// A declaration is enough to hold a shared pointer to the table; code that looks inside it must
// include the table's own header.
class EventMarkersTable;
}

namespace Marivel::Data::TableDatabase::Records {

// A selectable sprite set of Reflect markers, with its own marker table per combo level.
struct ReflectMarkerSprites : IMarkerSprites {
  QTEType GetQTEType() const override { return QTEType::Reflect; }

  bool IsSettable() const { return isSettable; }
  const std::string& Icon() const { return icon; }
  const std::string& Ability() const { return ability; }
  const std::string& X2() const { return x2; }

  bool isSettable = true;
  std::string icon{};
  std::string ability{};
  std::string x2{};
  Marivel::Data::TableReference<Tables::EventMarkersTable> eventMarkersTable{};

  // Returns the reference's pointer as it stands: nothing is loaded and null is not checked here.
  const std::shared_ptr<const Tables::EventMarkersTable>& Table() const { return eventMarkersTable.table; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("isSettable", &ReflectMarkerSprites::isSettable),
                           Field("icon", &ReflectMarkerSprites::icon), Field("ability", &ReflectMarkerSprites::ability),
                           Field("x2", &ReflectMarkerSprites::x2),
                           Field("eventMarkersTable", &ReflectMarkerSprites::eventMarkersTable));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
