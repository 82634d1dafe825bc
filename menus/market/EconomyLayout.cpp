/*
 * Assembles a loading spinner and a captioned button from the popup layout pieces, attached to the
 * parent passed in and returned for the caller to position in its own logic.
 */
#include "menus/market/EconomyLayout.h"

#include "engine/ui/Image.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

LoadingIcon* EconomyLayout::Spinner(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                    float size) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {size, size});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("Economy/Spinner");
  // Lets clicks pass through the spinner to whatever lies beneath it.
  image->SetRaycastTarget(false);
  auto* icon = rect->gameObject()->AddComponent<LoadingIcon>();
  // The icon animates the very object that carries it and the image.
  icon->SetAnimationObject(rect->gameObject());
  return icon;
}

engine::Button* EconomyLayout::Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& key, float fontSize) {
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, size, &caption);
  // The caption stays null if the helper supplies no label; the button is then returned without
  // text.
  if (caption != nullptr) {
    caption->SetText(Localization::LocalizationManager::GetLocalizedString(key));
    caption->SetFontSize(fontSize);
  }
  return button;
}

} // namespace Marivel
