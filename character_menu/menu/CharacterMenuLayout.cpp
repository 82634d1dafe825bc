/*
 * Builds the character menu's widgets by adding engine components to objects made through
 * PopupLayout, with shared sprites, colours and touch rules. Rect is the common first step:
 * pictures, panels, toggles, bars and icon buttons take the rect it returns and put their graphic
 * on that object, while labels and captioned buttons go straight to PopupLayout. Nothing is kept
 * between calls, so the caller holds on to the returned pointers and adds its own listeners.
 */
#include "character_menu/menu/CharacterMenuLayout.h"

#include "character_menu/menu/ToggleTick.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

using engine::GameObject;
using engine::Vector2;

GameObject& CharacterMenuLayout::DialogFrame(GameObject& root, Vector2 panelSize, engine::Button** overlayButton) {
  PopupLayout::Root(root);
  engine::Image* dim = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  engine::Button* overlay = dim->gameObject()->AddComponent<engine::Button>();
  // The overlay gets its button either way; a caller with no use for touches beside the panel
  // passes null.
  if (overlayButton != nullptr) {
    *overlayButton = overlay;
  }
  return *PopupLayout::Panel(root, panelSize)->gameObject();
}

engine::RectTransform* CharacterMenuLayout::Rect(GameObject& parent, const std::string& name, Vector2 position,
                                                 Vector2 size) {
  return PopupLayout::Rect(parent, name, position, size);
}

engine::Image* CharacterMenuLayout::Picture(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                            const std::string& sprite) {
  auto* image = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // The sprite is fitted inside the size instead of being stretched to fill it.
  image->SetPreserveAspect(true);
  // A picture laid over a control must not take its touch; Toggle relies on this for its tick and
  // its icon.
  image->SetRaycastTarget(false);
  return image;
}

engine::Image* CharacterMenuLayout::Panel(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  auto* image = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("UI/PopupPanel");
  // Slicing keeps the sprite's borders unstretched, so one sprite serves panels of different
  // sizes.
  image->SetType(engine::ImageType::Sliced);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* CharacterMenuLayout::Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                         float fontSize) {
  return PopupLayout::Label(parent, name, position, size, fontSize);
}

engine::Button* CharacterMenuLayout::Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                            engine::Text** caption) {
  engine::Text* label = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, size, &label);
  if (label != nullptr) {
    // The caption scales with the button's height: a button 100 high gets a font size of 42.
    label->SetFontSize(size.y * 0.42f);
  }
  if (caption != nullptr) {
    *caption = label;
  }
  return button;
}

engine::Toggle* CharacterMenuLayout::Toggle(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                            const std::string& iconSprite) {
  auto* back = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  back->SetSprite("UI/Button");
  back->SetType(engine::ImageType::Sliced);
  auto* toggle = back->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(back);
  // The tick is 16 units larger than the button both ways, so a 100 by 60 button gets a 116 by 76
  // tick that shows as a rim. It is made before the icon, which is then drawn over it.
  engine::Image* tick =
      Picture(*back->gameObject(), "Checkmark", {0.0f, 0.0f}, {size.x + 16.0f, size.y + 16.0f}, "UI/PopupPanel");
  tick->SetType(engine::ImageType::Sliced);
  tick->SetColor(engine::Color{1.0f, 0.35f, 0.85f, 0.55f});
  // Setup refreshes at once, so the tick matches the toggle before the first LateUpdate.
  back->gameObject()->AddComponent<ToggleTick>()->Setup(toggle, tick->gameObject());
  // The icon's box is square and follows the height alone: a height of 100 gives 70 by 70.
  Picture(*back->gameObject(), "Icon", {0.0f, 0.0f}, {size.y * 0.7f, size.y * 0.7f}, iconSprite);
  return toggle;
}

engine::Slider* CharacterMenuLayout::ProgressBar(GameObject& parent, const std::string& name, Vector2 position,
                                                 Vector2 size) {
  engine::RectTransform* rect = Rect(parent, name, position, size);
  auto* track = rect->gameObject()->AddComponent<engine::Image>();
  track->SetSprite("HUD/ProgressBack");
  track->SetType(engine::ImageType::Sliced);
  track->SetColor(engine::Color{0.12f, 0.05f, 0.2f, 0.95f});
  track->SetRaycastTarget(false);
  auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
  engine::RectTransform* fill = PopupLayout::Stretched(*rect->gameObject(), "Fill");
  auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
  fillImage->SetSprite("HUD/ProgressFill");
  fillImage->SetType(engine::ImageType::Sliced);
  fillImage->SetRaycastTarget(false);
  slider->SetFillRect(fill);
  // The value is set from code only; touches do not move the fill.
  slider->SetInteractable(false);
  return slider;
}

engine::Button* CharacterMenuLayout::IconButton(GameObject& parent, const std::string& name, Vector2 position,
                                                Vector2 size, const std::string& sprite) {
  // Unlike in Picture, raycasts are not switched off: this image is the area the button is touched
  // through.
  auto* image = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  return button;
}

} // namespace Marivel
