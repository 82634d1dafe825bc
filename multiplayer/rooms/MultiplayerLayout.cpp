/*
 * Assembles small UI pieces on top of the popup layout helpers: a localized label, a picture that
 * ignores clicks, and a toggle tile built from both. Each helper returns the component it made, so
 * the caller can adjust it further.
 */
#include "multiplayer/rooms/MultiplayerLayout.h"

#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/SceneObjectToggle.h"

namespace Marivel::Multiplayer {

engine::Text* MultiplayerLayout::Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                         engine::Vector2 size, float fontSize, const std::string& key) {
  engine::Text* label = PopupLayout::Label(parent, name, at, size, fontSize);
  label->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(key);
  return label;
}

engine::Image* MultiplayerLayout::Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                          engine::Vector2 size, const std::string& sprite) {
  auto* image = PopupLayout::Rect(parent, name, at, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // Pictures take no raycasts, so one placed over a control, such as the lit frame of a toggle,
  // does not take its clicks.
  image->SetRaycastTarget(false);
  return image;
}

engine::Toggle* MultiplayerLayout::CaptionToggle(engine::GameObject& parent, const std::string& name,
                                                 engine::Vector2 at, engine::Vector2 size,
                                                 const std::string& captionKey, engine::ToggleGroup* group) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, at, size);
  auto* back = rect->gameObject()->AddComponent<engine::Image>();
  back->SetSprite("Multiplayer/Toggle");
  back->SetType(engine::ImageType::Sliced);
  auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(back);
  if (group != nullptr) {
    toggle->SetGroup(group);
  }
  engine::Image* lit = Picture(*rect->gameObject(), "On", {0.0f, 0.0f}, size, "Multiplayer/ToggleOn");
  lit->SetType(engine::ImageType::Sliced);
  // The lit frame starts hidden, and the SceneObjectToggle added below shows it while the toggle
  // is on.
  lit->gameObject()->SetActive(false);
  auto* follower = rect->gameObject()->AddComponent<Common::GUI::SceneObjectToggle>();
  follower->SetOnObject(lit->gameObject());
  if (!captionKey.empty()) {
    // The caption is inset by 24 in width and 16 in height: a 300 by 100 tile gets a 276 by 84
    // caption. An empty key leaves the tile without one.
    Caption(*rect->gameObject(), "Caption", {0.0f, 0.0f}, {size.x - 24.0f, size.y - 16.0f}, 34.0f, captionKey);
  }
  return toggle;
}

} // namespace Marivel::Multiplayer
