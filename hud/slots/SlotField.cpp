/*
 * Answers marker questions about the slot row from one of two sources: a row given to UseRow, or
 * else the battle HUD found in the container. Each query asks OwnRow first, then the HUD, and
 * falls back to zero when neither is there. The chosen row is file-wide state, so it serves all
 * callers until it is replaced, destroyed or reset.
 */
#include "hud/slots/SlotField.h"

#include "engine/core/Component.h"
#include "engine/core/StaticResets.h"
#include "foundation/container/ContainerManager.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/battle/ISlotRowView.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

namespace {

// The row put in the HUD's place, watched through its component so a destroyed row is forgotten.
engine::Ref<engine::Component> ownRow;
// A plain interface pointer cannot tell that its object is gone, so it is used only while ownRow
// still holds.
GUI::ISlotRowView* ownRowView = nullptr;
float ownBottomEdge = 0.0f;

const bool registered = engine::StaticResets::Register("SlotField", [] {
  ownRow = nullptr;
  ownRowView = nullptr;
  ownBottomEdge = 0.0f;
});

GUI::BattleUIManager* Hud() {
  // The cast gives null when nothing is registered or when the registered HUD is another
  // implementation; callers then use zero.
  const auto hud = Common::Container::ContainerManager::Find<IBattleUIManager>();
  return dynamic_cast<GUI::BattleUIManager*>(hud.get());
}

} // namespace

void SlotField::UseRow(GUI::ISlotRowView* row, float bottomEdgeY) {
  // A row that is not a Component cannot be watched, so it is refused like null and the HUD
  // answers again.
  ownRow = dynamic_cast<engine::Component*>(row);
  ownRowView = ownRow ? row : nullptr;
  ownBottomEdge = bottomEdgeY;
}

GUI::ISlotRowView* SlotField::OwnRow() { return ownRow ? ownRowView : nullptr; }

engine::Vector3 SlotField::StartingSlotPosition(int index) {
  if (GUI::ISlotRowView* row = OwnRow()) {
    return row->GetStartingSlotPosition(index);
  }
  const GUI::BattleUIManager* hud = Hud();
  return hud != nullptr ? hud->GetStartingSlotPosition(index) : engine::Vector3::Zero();
}

engine::Vector3 SlotField::TargetSlotPosition(int index) {
  if (GUI::ISlotRowView* row = OwnRow()) {
    return row->GetTargetSlotPosition(index);
  }
  const GUI::BattleUIManager* hud = Hud();
  return hud != nullptr ? hud->GetTargetSlotPosition(index) : engine::Vector3::Zero();
}

float SlotField::SlotWidth() {
  if (GUI::ISlotRowView* row = OwnRow()) {
    // A row has no width of its own to offer; its slot height serves as the measure.
    return row->GetSlotHeight();
  }
  const GUI::BattleUIManager* hud = Hud();
  return hud != nullptr ? hud->GetSlotWidth() : 0.0f;
}

float SlotField::FieldEdge(int direction) {
  if (GUI::ISlotRowView* row = OwnRow()) {
    return row->GetEdgePosition(direction);
  }
  const GUI::BattleUIManager* hud = Hud();
  return hud != nullptr ? hud->GetMarkerFieldEdge(direction) : 0.0f;
}

float SlotField::BottomEdgeY() {
  if (OwnRow() != nullptr) {
    // The row interface is not asked for this; the value given along with the row is used while
    // that row lives.
    return ownBottomEdge;
  }
  const GUI::BattleUIManager* hud = Hud();
  return hud != nullptr ? hud->GetScreenBottomEdgeY() : 0.0f;
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
