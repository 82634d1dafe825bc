/*
 * Creates the objects and components that the generic popup templates are assembled from. Rect and
 * Stretched make a named child with either a fixed or a parent-filling rectangle, and the other
 * child builders add an image, text or button on top of them. Returned pointers refer to
 * components owned by the scene objects, so callers don't delete them.
 */
#include "foundation/popups/PopupLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextAnchor.h"

#include <algorithm>

namespace Marivel {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* PopupLayout::Root(GameObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  rect->StretchToParent();
  auto* canvas = root.AddComponent<engine::Canvas>();
  // Gives the popup its own sorting, so its order doesn't have to follow the canvas it is placed
  // under.
  canvas->SetOverrideSorting(engine::OverrideSorting::Yes);
  return rect;
}

RectTransform* PopupLayout::Rect(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* PopupLayout::Stretched(GameObject& parent, const std::string& name) {
  auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rect->StretchToParent();
  return rect;
}

engine::Image* PopupLayout::Overlay(GameObject& parent, engine::Color color) {
  auto* image = Stretched(parent, "Overlay")->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("UI/Overlay");
  image->SetColor(color);
  return image;
}

engine::Image* PopupLayout::Panel(GameObject& parent, Vector2 size) {
  auto* image = Rect(parent, "Panel", {0.0f, 0.0f}, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("UI/PopupPanel");
  // Sliced drawing keeps the sprite's borders unstretched, so one sprite serves panels of
  // different sizes.
  image->SetType(engine::ImageType::Sliced);
  return image;
}

engine::Text* PopupLayout::Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                 float fontSize) {
  auto* text = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(engine::TextAlignment::Center);
  // Text takes no part in hit testing, so a press on a caption goes to the button image behind it.
  text->SetRaycastTarget(false);
  return text;
}

engine::Button* PopupLayout::ButtonWithCaption(GameObject& parent, const std::string& name, Vector2 position,
                                               Vector2 size, engine::Text** caption) {
  auto* image = Rect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite("UI/Button");
  image->SetType(engine::ImageType::Sliced);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  engine::Text* label = Label(*image->gameObject(), "Text", {0.0f, 0.0f}, size, 40.0f);
  // Stretching replaces the fixed size given to Label, and the negative size delta then shrinks
  // the caption relative to the button. A 380 by 110 button loses 48 and 16, leaving 332 by 94. A
  // 100 by 40 button loses only a quarter each way, leaving 75 by 30.
  label->GetRectTransform()->StretchToParent();
  // Clear of the button's rim and round ends.
  label->GetRectTransform()->SetSizeDelta({-std::min(48.0f, size.x / 4.0f), -std::min(16.0f, size.y / 4.0f)});
  // Callers that don't need the label may pass null.
  if (caption != nullptr) {
    *caption = label;
  }
  return button;
}

} // namespace Marivel
