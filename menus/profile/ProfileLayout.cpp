/*
 * Builds the shared pieces of the profile pages in code: a root stretched over its parent and a
 * captioned row. A row writes only its caption; the returned label stays with the caller, who
 * fills in the value.
 */
#include "menus/profile/ProfileLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel::MainMenu {

void ProfileLayout::PageRoot(engine::GameObject& root) {
  // A root that already has a rectangle keeps it, and only a bare one gets a new component.
  auto* rect = root.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    rect = root.AddComponent<engine::RectTransform>();
  }
  rect->StretchToParent();
}

engine::Text* ProfileLayout::StatRow(engine::GameObject& parent, const std::string& name, const char* captionKey,
                                     engine::Vector2 position, float width) {
  auto* back =
      PopupLayout::Rect(parent, name + "Row", position, {width, 70.0f})->gameObject()->AddComponent<engine::Image>();
  back->SetSprite("UI/Profile/StatRow");
  back->SetType(engine::ImageType::Sliced);
  back->SetRaycastTarget(false);
  // Offsets and widths are shares of the row: at width 500 the caption is 300 wide at -90 and the
  // value 140 wide at 165.
  engine::Text* caption =
      PopupLayout::Label(*back->gameObject(), name + "Caption", {-width * 0.18f, 0.0f}, {width * 0.6f, 56.0f}, 34.0f);
  caption->SetAlignment(engine::TextAlignment::Left);
  caption->SetText(Localization::LocalizationManager::GetLocalizedString(captionKey));
  engine::Text* value =
      PopupLayout::Label(*back->gameObject(), name + "Text", {width * 0.33f, 0.0f}, {width * 0.28f, 56.0f}, 38.0f);
  value->SetAlignment(engine::TextAlignment::Right);
  return value;
}

} // namespace Marivel::MainMenu
