#pragma once

namespace engine {
class GameObject;
}

namespace Marivel::GUI {
class ISlotRowView;
}

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The pieces of every shipped slot design, registered under the names the slot-design table uses
// ("Slots/Waterfall/Classic/Slot", ...), and the two slot rows of the battle HUD. A row is made
// switched off: it builds its slots from the player's design the first time it is shown.
class SlotTemplates {
public:
  SlotTemplates() = delete;

  struct Rows {
    GUI::ISlotRowView* line = nullptr;
    GUI::ISlotRowView* reflect = nullptr;
  };

  // Reference-canvas layout, from the canvas centre.
  static constexpr float ROW_Y = -470.0f;
  static constexpr float ROW_X = 330.0f;
  static constexpr float REFLECT_TARGET_Y = -380.0f;
  static constexpr float REFLECT_START_Y = 380.0f;
  static constexpr float REFLECT_FIELD_HALF_WIDTH = 560.0f;

  static void Register();
  // Both rows as children of `canvas` (a rectangle of the reference size).
  static Rows BuildRows(engine::GameObject& canvas);
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
