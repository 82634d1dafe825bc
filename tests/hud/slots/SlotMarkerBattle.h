#pragma once

#include "battle/qte/EventModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/pool/IPool.h"
#include "foundation/pool/PoolHelper.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTemplates.h"
#include "hud/slots/QTESlotsView.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotTemplates.h"
#include "tests/hud/support/MarkerBattle.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Marivel::Testing {

// A Waterfall or Reflect battle in miniature: the shipped appearance tables, every marker and slot
// template, an overlay QTE canvas the size of the screen with the HUD's two slot rows (the one of
// the family shown and used by the markers), and a pool of one marker kind. Like the battle, the
// recorder hides the marker on its first answer unless told otherwise.
class SlotMarkerBattle : public MarkerBattle {
public:
  enum class Family { Waterfall, Reflect };

  SlotMarkerBattle(Family family, const std::string& templateName, int poolSize = 1) {
    const auto rows = GUI::QTEMarkers::QTESlots::SlotTemplates::BuildRows(*canvas);
    row =
        dynamic_cast<GUI::QTEMarkers::QTESlots::QTESlotsView*>(family == Family::Waterfall ? rows.line : rows.reflect);
    row->Show();
    GUI::QTEMarkers::QTESlots::SlotField::UseRow(row, 0.0f);
    MakePool(templateName, poolSize);
  }

  ~SlotMarkerBattle() { GUI::QTEMarkers::QTESlots::SlotField::UseRow(nullptr); }

  // Each showing records its own answers.
  GUI::QTEMarkers::BaseEventView* Show(const EventModelPtr& model) {
    ratios.clear();
    return MarkerBattle::Show(model);
  }
  void StepTo(double seconds, float frame = 0.01f) const { MarkerBattle::StepTo(seconds, frame); }
  float SlotHeight() const { return row->GetSlotHeight(); }

  GUI::QTEMarkers::QTESlots::QTESlotsView* row = nullptr;
};

// An event of the slot families: starting and target slots, angle and lives as the levels give them.
inline EventModelPtr MakeSlotEvent(EventTypes type, float lifeTime, int startSlot, int targetSlot, float angle = 0.0f,
                                   int lives = 1, float goalTime = 0.0f, int secondStart = 2, int secondTarget = 3) {
  return std::make_shared<EventModel>(1, type, 0.0f, lifeTime, goalTime, 100.0f, engine::Vector2{}, engine::Vector2{},
                                      startSlot, targetSlot, secondStart, secondTarget, lives, angle, false);
}

// A Double whose second icon is `second` (fractions of the QTE canvas) from its first.
inline EventModelPtr MakeSlotDouble(float lifeTime, int startSlot, int targetSlot, engine::Vector2 second) {
  return std::make_shared<EventModel>(1, EventTypes::Double, 0.0f, lifeTime, 0.0f, 100.0f, engine::Vector2{}, second,
                                      startSlot, targetSlot, 2, 3, 1, 0.0f, false);
}

} // namespace Marivel::Testing
