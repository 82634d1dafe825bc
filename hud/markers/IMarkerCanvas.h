#pragma once

#include "engine/math/Vector2.h"
#include "foundation/container/IContainerItem.h"

#include <typeindex>

namespace engine {
class Transform;
}

namespace Marivel {
class LiveSettings;
}

namespace Marivel::GUI::QTEMarkers {

// What the markers and their rating feedback read of the battle HUD: the QTE canvas in canvas
// units and its scale, the anchor every rating word is shown at, and the appearance settings the
// HUD was set up with. The battle HUD registers itself under this type.
class IMarkerCanvas : public Common::Container::IContainerItem {
public:
  std::type_index ItemType() const override { return typeid(IMarkerCanvas); }
  void Dispose() override {}

  // Size delta of the QTE canvas.
  virtual engine::Vector2 ScreenSize() const = 0;
  // X and Y of the QTE canvas's local scale.
  virtual engine::Vector2 CanvasScale() const = 0;
  // Null when the HUD has no anchor; the word then stays at the marker.
  virtual engine::Transform* ReactionTextTransform() const = 0;
  virtual const Marivel::LiveSettings* GetLiveSettings() const = 0;
};

} // namespace Marivel::GUI::QTEMarkers
