/*
 * Describes one tutorial step as plain data: what to say, what to point at, where the panel goes
 * and which other tutorials it depends on. The accessors only read the members; nothing here
 * checks the ids or object names, or does the waiting. Fields() joins the base record's entries
 * with these, pairing each JSON name with its member, so serialization and the accessors share the
 * same storage.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/Docking.h"
#include "foundation/tables/PointerType.h"
#include "foundation/tables/TableJsonConverters.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// One step tutorial: its text, pointer and panel placement, and the steps it waits for.
class TutorialRecord : public Quorin::TableDatabase::Core::Record<TutorialRecord> {
public:
  const std::string& Message() const { return message; }
  const std::string& Portrait() const { return portrait; }
  // Empty by default, so a step has no prerequisites unless its data lists some.
  const std::vector<int>& RequiredTutorialsIds() const { return requiredTutorialsIds; }
  bool HasOkButton() const { return hasOkButton; }
  bool UseScreenBlocker() const { return useScreenBlocker; }
  // Inside the class this method's name hides the enum, as Docking() does below, so both types are
  // written with their namespace.
  Marivel::PointerType PointerType() const { return pointerType; }
  const std::string& PointedObjectName() const { return pointedObjectName; }
  const engine::Vector2& CursorOffset() const { return cursorOffset; }
  const engine::Vector3& CursorScale() const { return cursorScale; }
  Marivel::Data::Docking Docking() const { return docking; }
  const engine::Vector2& PositionOffset() const { return positionOffset; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // The base entries come first; dropping them would leave the inherited fields out of the list.
    return std::tuple_cat(
        BaseRecord::Fields(),
        std::make_tuple(Field("message", &TutorialRecord::message), Field("portrait", &TutorialRecord::portrait),
                        Field("requiredTutorialsIds", &TutorialRecord::requiredTutorialsIds),
                        Field("hasOkButton", &TutorialRecord::hasOkButton),
                        Field("useScreenBlocker", &TutorialRecord::useScreenBlocker),
                        Field("pointerType", &TutorialRecord::pointerType),
                        Field("pointedObjectName", &TutorialRecord::pointedObjectName),
                        Field("cursorOffset", &TutorialRecord::cursorOffset),
                        Field("cursorScale", &TutorialRecord::cursorScale), Field("docking", &TutorialRecord::docking),
                        Field("positionOffset", &TutorialRecord::positionOffset)));
  }

  std::string message{};
  std::string portrait{};
  std::vector<int> requiredTutorialsIds{};
  bool hasOkButton = false;
  bool useScreenBlocker = false;
  Marivel::PointerType pointerType = Marivel::PointerType::None;
  std::string pointedObjectName{};
  engine::Vector2 cursorOffset{};
  // One on each axis rather than zero, so the default leaves the cursor at its own size instead of
  // collapsing it.
  engine::Vector3 cursorScale = engine::Vector3(1.0f, 1.0f, 1.0f);
  Marivel::Data::Docking docking = Marivel::Data::Docking::TopLeft;
  engine::Vector2 positionOffset{};
};

} // namespace Marivel::Data::TableDatabase::Records
