#pragma once

#include "battle/services/IQTESlotsView.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Marivel::GUI {

// A slot row of the Waterfall or Reflect family as the HUD drives it. The slot rows implement it;
// the HUD holds one row per family and a tutorial copy of each.
class ISlotRowView : public IQTESlotsView {
public:
  ~ISlotRowView() override = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetColor(engine::Color color) = 0;
  // World positions where a marker of the slot starts and where it must be hit.
  virtual engine::Vector3 GetStartingSlotPosition(int index) = 0;
  virtual engine::Vector3 GetTargetSlotPosition(int index) = 0;
  // The height of the first target slot: the slot size the markers measure distances in.
  virtual float GetSlotHeight() const = 0;
  // X of the marker field's left edge for -1, its right edge for 1.
  virtual float GetEdgePosition(int direction) const = 0;
};

} // namespace Marivel::GUI
