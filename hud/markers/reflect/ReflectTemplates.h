#pragma once

namespace Marivel::GUI::QTEMarkers::Reflect {

// The three Reflect marker view templates (there is no Reflect swipe), registered under the names
// of the family's QTE-type record. Calling it again replaces the same builders.
class ReflectTemplates {
public:
  ReflectTemplates() = delete;

  static constexpr const char* TAP = "Markers/Reflect/TapEventView";
  static constexpr const char* HOLD = "Markers/Reflect/HoldEventView";
  static constexpr const char* DOUBLE = "Markers/Reflect/DoubleEventView";

  static void Register();
};

} // namespace Marivel::GUI::QTEMarkers::Reflect
