#pragma once

#include "engine/math/Vector2.h"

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
  // The pieces of every design, and the middle link drawn wider.
  static constexpr engine::Vector2 SLOT_SIZE{130.0f, 130.0f};
  static constexpr engine::Vector2 LINK_SIZE{110.0f, 26.0f};
  static constexpr engine::Vector2 EDGE_SIZE{60.0f, 130.0f};
  static constexpr float MIDDLE_LINK_WIDTH = 160.0f;
  static constexpr float REFLECT_SLOT_HEIGHT = 110.0f;
  static constexpr const char* REFLECT_FIELD_EDGE = "Slots/Reflect/FieldEdge";
  // Starting slots: Waterfall above and left of the row, well clear of its touchable band (the swing
  // leaves them up and to the right and comes down onto the target, and an untouched marker goes on
  // round below the screen), Reflect along the top of its field.
  static constexpr engine::Vector2 LINE_STARTS[] = {
      {-420.0f, 60.0f}, {-300.0f, 130.0f}, {-160.0f, 170.0f}, {-40.0f, 110.0f}};
  static constexpr float REFLECT_STARTS_X[] = {-225.0f, -75.0f, 75.0f, 225.0f};

  static void Register();
  // Both rows as children of `canvas` (a rectangle of the reference size).
  static Rows BuildRows(engine::GameObject& canvas);
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
