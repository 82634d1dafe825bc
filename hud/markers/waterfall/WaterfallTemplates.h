#pragma once

namespace Marivel::GUI::QTEMarkers::Line {

// The four Waterfall marker view templates, registered under the names of the family's QTE-type
// record. Calling it again replaces the same builders.
class WaterfallTemplates {
public:
  WaterfallTemplates() = delete;

  static constexpr const char* TAP = "Markers/Waterfall/TapEventView";
  static constexpr const char* HOLD = "Markers/Waterfall/HoldEventView";
  static constexpr const char* DOUBLE = "Markers/Waterfall/DoubleEventView";
  static constexpr const char* SWIPE = "Markers/Waterfall/SwipeEventView";

  static void Register();
};

} // namespace Marivel::GUI::QTEMarkers::Line
