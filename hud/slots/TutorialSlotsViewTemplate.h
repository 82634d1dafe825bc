#pragma once

namespace engine {
class GameObject;
}

namespace Marivel::GUI {
class ISlotRowView;
}

namespace Marivel::GUI::QTEMarkers::QTESlots {

class TutorialLineQTESlotsView;
class TutorialReflectQTESlotsView;

// The event tutorial's slot rows, placed by hand on its layer where the battle rows stand and
// drawn in the first slot design, so every demonstration looks the same. Made switched off.
class TutorialSlotsViewTemplate {
public:
  TutorialSlotsViewTemplate() = delete;

  struct Rows {
    TutorialLineQTESlotsView* line = nullptr;
    TutorialReflectQTESlotsView* reflect = nullptr;
  };

  static constexpr const char* LINE_SLOT = "Slots/Waterfall/Classic/Slot";
  static constexpr const char* LINE_LINK = "Slots/Waterfall/Classic/Link";
  static constexpr const char* LINE_EDGE = "Slots/Waterfall/Classic/Edge";
  static constexpr const char* REFLECT_TARGET = "Slots/Reflect/Classic/TargetSlot";
  static constexpr const char* REFLECT_HIGHLIGHT = "Slots/Reflect/Classic/Highlight";
  static constexpr const char* REFLECT_GFX = "Slots/Reflect/Classic/Gfx";

  // Both rows as children of `layer` (a rectangle of the reference size). The design pieces must be
  // registered (SlotTemplates::Register); a piece that is not is left out of its row.
  static Rows BuildRows(engine::GameObject& layer);
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
