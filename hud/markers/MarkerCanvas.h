#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace Marivel {
class LiveSettings;
}

namespace Marivel::GUI::QTEMarkers {

// Where the markers read the HUD's canvas facts. The registered IMarkerCanvas answers first;
// without one, the QTE canvas of the registered battle HUD; without a battle (the appearance
// preview, tests), the screen at scale 1 and the application's settings.
class MarkerCanvas {
public:
  MarkerCanvas() = delete;

  static engine::Vector2 ScreenSize();
  static engine::Vector2 CanvasScale();
  static engine::Transform* ReactionTextTransform();
  // The HUD's settings during a battle, else the application's; null before start-up.
  static const Marivel::LiveSettings* Settings();
  // Always the application's settings (what the marker sprites are read from).
  static const Marivel::LiveSettings* ApplicationLiveSettings();
};

} // namespace Marivel::GUI::QTEMarkers
