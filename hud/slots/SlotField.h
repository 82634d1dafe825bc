#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Marivel::GUI {
class ISlotRowView;
}

namespace Marivel::GUI::QTEMarkers::QTESlots {

// What the Waterfall and Reflect markers read of the slot row they travel on, in world units: the
// battle HUD's row of the level's family, or a row put in its place (the appearance preview, a
// marker on its own). Every answer has a fallback, so a marker without a row stays put rather than
// dividing by zero.
class SlotField {
public:
  SlotField() = delete;

  static engine::Vector3 StartingSlotPosition(int index);
  static engine::Vector3 TargetSlotPosition(int index);
  // The slot height of the row in canvas units (the unit markers measure distances in).
  static float SlotWidth();
  // X of the marker field's left edge for -1, its right edge for 1.
  static float FieldEdge(int direction);
  // World y of the screen's bottom edge.
  static float BottomEdgeY();

  // A row the markers use in place of the battle HUD's, with the bottom edge of its screen; null
  // goes back to the HUD.
  static void UseRow(GUI::ISlotRowView* row, float bottomEdgeY = 0.0f);

private:
  static GUI::ISlotRowView* OwnRow();
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
