/*
 * Lays out the row and the tiles that both pickers are made of. Row creates an inactive container
 * with a toggle group, and Toggle is then called once per tile to fill it. The parts it returns go
 * to a view component, which later shows or hides the lock and the selected frame. The caller
 * activates the row at the end.
 */
#include "menus/pickers/PickerLayout.h"

#include "engine/ui/Image.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel::MainMenu {

namespace {
constexpr float TILE = 210.0f;
constexpr float GAP = 24.0f;
} // namespace

engine::ToggleGroup* PickerLayout::Row(engine::GameObject& parent, const std::string& name, engine::GameObject** row) {
  // Three tiles and the two gaps between them: 3 * 210 + 2 * 24 = 678 wide.
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, {0.0f, 0.0f}, {3.0f * TILE + 2.0f * GAP, TILE});
  // Woken once its parts are set: the caller activates the row when it is built.
  rect->gameObject()->SetActive(false);
  if (row != nullptr) {
    *row = rect->gameObject();
  }
  auto* group = rect->gameObject()->AddComponent<engine::ToggleGroup>();
  // With switching off disallowed, clicking the lit toggle leaves it on.
  group->SetAllowSwitchOff(false);
  return group;
}

PickerLayout::ToggleParts PickerLayout::Toggle(engine::GameObject& row, engine::ToggleGroup& group, int index,
                                               const std::string& name, const std::string& iconSprite,
                                               const std::string& captionKey) {
  ToggleParts parts;
  // Index 1 is the centre tile, so indexes 0, 1 and 2 give x = -234, 0 and 234.
  const float x = (static_cast<float>(index) - 1.0f) * (TILE + GAP);
  engine::RectTransform* rect = PopupLayout::Rect(row, name, {x, 0.0f}, {TILE, TILE});
  parts.root = rect->gameObject();
  auto* back = rect->gameObject()->AddComponent<engine::Image>();
  back->SetSprite("Road/PickerTile");
  parts.toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  parts.toggle->SetTargetGraphic(back);
  parts.toggle->SetGroup(&group);
  engine::RectTransform* selected = PopupLayout::Rect(*rect->gameObject(), "Selected", {0.0f, 0.0f}, {TILE, TILE});
  auto* frame = selected->gameObject()->AddComponent<engine::Image>();
  frame->SetSprite("Road/PickerSelected");
  // The frame covers the whole tile, so it must let pointer hits through to the toggle beneath.
  frame->SetRaycastTarget(false);
  selected->gameObject()->SetActive(false);
  parts.selected = selected->gameObject();
  auto* icon = PopupLayout::Rect(*rect->gameObject(), "Icon", {0.0f, 24.0f}, {120.0f, 120.0f})
                   ->gameObject()
                   ->AddComponent<engine::Image>();
  icon->SetSprite(iconSprite);
  icon->SetRaycastTarget(false);
  engine::Text* caption =
      PopupLayout::Label(*rect->gameObject(), "Caption", {0.0f, -72.0f}, {TILE - 16.0f, 48.0f}, 28.0f);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(captionKey);
  engine::RectTransform* lock = PopupLayout::Rect(*rect->gameObject(), "Lock", {0.0f, 0.0f}, {TILE, TILE});
  auto* lockImage = lock->gameObject()->AddComponent<engine::Image>();
  lockImage->SetSprite("Road/Lock");
  lockImage->SetRaycastTarget(false);
  // Starts hidden; ValueToggleView shows it when the toggle is not interactable.
  lock->gameObject()->SetActive(false);
  parts.lock = lock->gameObject();
  return parts;
}

} // namespace Marivel::MainMenu
