#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Marivel::GUI::QTEMarkers {

// One pointer sample as a marker sees it: where the pointer is, where it went down, and the UI
// object under it now (none when nothing is hit).
struct TapData {
  TapData() = default;
  TapData(engine::Vector3 position, engine::Vector3 pressPosition, engine::GameObject* selectedObject)
      : Position(position), PressPosition(pressPosition), SelectedObject(selectedObject) {}

  engine::Vector3 Position{};
  engine::Vector3 PressPosition{};
  engine::Ref<engine::GameObject> SelectedObject;
};

} // namespace Marivel::GUI::QTEMarkers
