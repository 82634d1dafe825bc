#pragma once

namespace Marivel {

// The marker view templates of the Bubble family, their rating feedback and the tap effects of
// every shipped effect set, registered with engine::TemplateRegistry under the names the
// QTE-type and marker-effect tables use ("Markers/Bubble/TapEventView", ...). The game's
// composition calls it once; calling it again replaces the same builders.
class MarkerTemplates {
public:
  MarkerTemplates() = delete;

  static constexpr const char* BUBBLE_TAP = "Markers/Bubble/TapEventView";
  static constexpr const char* BUBBLE_HOLD = "Markers/Bubble/HoldEventView";
  static constexpr const char* BUBBLE_DOUBLE = "Markers/Bubble/DoubleEventView";
  static constexpr const char* BUBBLE_SWIPE = "Markers/Bubble/SwipeEventView";

  static void RegisterMarkerTemplates();
};

} // namespace Marivel
