#pragma once

#include "engine/math/Vector2.h"
#include "foundation/tables/Docking.h"

#include <map>

namespace Marivel::Data {

// Where a tutorial panel sits for each docking: its pivot (and anchors), and the direction in
// which a zero offset moves it away from the dock.
class DockingHelper {
public:
  struct DockingInfo {
    static constexpr float DEFAULT_ANCHORED_POSITION = 20.0f;

    DockingInfo(engine::Vector2 pivotValue, engine::Vector2 direction)
        : pivot(pivotValue), anchoredPositionDirection(direction) {}

    engine::Vector2 pivot{};
    engine::Vector2 anchoredPositionDirection{};
  };

  DockingHelper() = delete;

  static const std::map<Docking, DockingInfo>& DefaultDockingInfo();
  // The panel's anchored position: each non-zero offset component as it is, else the docking's
  // direction times DEFAULT_ANCHORED_POSITION.
  static engine::Vector2 AnchoredPosition(Docking docking, engine::Vector2 positionOffset);
};

} // namespace Marivel::Data
