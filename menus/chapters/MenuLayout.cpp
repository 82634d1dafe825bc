/*
 * Builds the level screens' buttons, labels and pictures on top of PopupLayout, adding what the
 * plain pieces lack: a LocalizedText that holds the text's key, or an Image with its sprite.
 */
#include "menus/chapters/MenuLayout.h"

#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel::MainMenu {

engine::Button* MenuLayout::CaptionButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                          engine::Vector2 size, const std::string& key, engine::Text** label) {
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, at, size, &caption);
  // An empty key attaches no LocalizedText, so the text is left to the caller, who can reach it
  // through `label`.
  if (!key.empty()) {
    caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(key);
  }
  if (label != nullptr) {
    *label = caption;
  }
  return button;
}

engine::Text* MenuLayout::Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size, float fontSize, const std::string& key) {
  engine::Text* text = PopupLayout::Label(parent, name, at, size, fontSize);
  text->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(key);
  return text;
}

engine::Image* MenuLayout::Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                   engine::Vector2 size, const std::string& sprite) {
  auto* image = PopupLayout::Rect(parent, name, at, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // With raycasts off, a picture laid over a button does not swallow the taps meant for it.
  image->SetRaycastTarget(false);
  return image;
}

} // namespace Marivel::MainMenu
