/*
 * Provides the building blocks from which menu screens are put together in code: root canvases,
 * positioned or stretched rectangles, and the images, texts, buttons and bars placed on them. The
 * larger helpers are made from the smaller ones, and the last three rely on PopupLayout for
 * placement. No state is kept between calls; each helper returns the object or component it made
 * so the caller can adjust it further.
 */
#include "menus/layout/MenuLayout.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"

#include <algorithm>

namespace Marivel {

// Works on an object the caller already has and adds a RectTransform only if it lacks one, so that
// a rect set up earlier is kept.
engine::Canvas* MenuLayout::Canvas(engine::GameObject& root, int sortingOrder) {
  if (root.GetComponent<engine::RectTransform>() == nullptr) {
    root.AddComponent<engine::RectTransform>();
  }
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // Drawn by the UI camera (the scene binds it when it starts), so the dialogs stay above it.
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  return canvas;
}

// Creates a root of its own with no parent. The scaler settings equal those in Canvas, so screens
// from either helper scale alike; render mode and sorting order are left at their defaults.
engine::GameObject* MenuLayout::ScreenOverlay(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Screen::ReferenceResolution);
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  return root;
}

// Both anchors are the same point, so the size stays as given and does not follow the parent. The
// position is an offset from that point.
engine::RectTransform* MenuLayout::Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                        engine::Vector2 position, engine::Vector2 size) {
  auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::RectTransform* MenuLayout::Stretched(engine::GameObject& parent, const std::string& name) {
  auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect->StretchToParent();
  return rect;
}

engine::Image* MenuLayout::Image(engine::RectTransform* rect, const std::string& sprite, engine::Color color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return image;
}

// The sliced type keeps the sprite's border from being stretched along with the panel.
engine::Image* MenuLayout::Panel(engine::RectTransform* rect) {
  engine::Image* image = Image(rect, "UI/PopupPanel");
  image->SetType(engine::ImageType::Sliced);
  return image;
}

engine::Text* MenuLayout::Label(engine::RectTransform* rect, float fontSize, engine::TextAlignment alignment,
                                engine::Color color) {
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(alignment);
  text->SetColor(color);
  // Text does not take part in hit tests, so a press on a caption reaches the button beneath it.
  text->SetRaycastTarget(false);
  return text;
}

// Returns the text as it is at the time of the call. A label filled this way does not follow a
// later change of language by itself.
std::string MenuLayout::Localized(const std::string& key) {
  return Localization::LocalizationManager::GetLocalizedString(key);
}

// The caption is looked up once while building, whereas CaptionButton attaches a LocalizedText
// component. An empty key leaves the label blank for the caller to fill through the caption
// pointer, which may be null if not needed.
engine::Button* MenuLayout::Button(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size, const std::string& captionKey,
                                   engine::Text** caption, float fontSize) {
  engine::RectTransform* rect = Rect(parent, name, anchor, position, size);
  engine::Image* image = Image(rect, "UI/Button");
  image->SetType(engine::ImageType::Sliced);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // The label is stretched over the button, so a negative size delta shrinks it. At 320 by 100 the
  // full 56 and 16 are taken off, leaving 264 by 84; at 120 by 40 the quarter limit applies and 90
  // by 30 remains.
  engine::RectTransform* textRect = Stretched(*rect->gameObject(), "Text");
  // Clear of the pill's rim and round ends.
  textRect->SetSizeDelta({-std::min(56.0f, size.x / 4.0f), -std::min(16.0f, size.y / 4.0f)});
  engine::Text* label = Label(textRect, fontSize, engine::TextAlignment::Center);
  if (!captionKey.empty()) {
    label->SetText(Localized(captionKey));
  }
  if (caption != nullptr) {
    *caption = label;
  }
  return button;
}

// The track image sits on the given rect and the fill on a stretched child, which the slider needs
// before it can be told what to resize.
engine::Slider* MenuLayout::Bar(engine::RectTransform* rect, engine::Color fill) {
  Image(rect, "UI/Loading/ProgressTrack", MenuColors::Track)->SetType(engine::ImageType::Sliced);
  engine::RectTransform* fillRect = Stretched(*rect->gameObject(), "Fill");
  Image(fillRect, "UI/Loading/ProgressFill", fill)->SetType(engine::ImageType::Sliced);
  auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
  // The bar only displays a value, so the player cannot drag it.
  slider->SetInteractable(false);
  slider->SetFillRect(fillRect);
  return slider;
}

engine::Button* MenuLayout::CaptionButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                          engine::Vector2 size, const std::string& key, engine::Text** label) {
  // A local pointer is used because the caption is needed here for its key even when the caller
  // passes no label pointer.
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, at, size, &caption);
  if (!key.empty()) {
    caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(key);
  }
  if (label != nullptr) {
    *label = caption;
  }
  return button;
}

// The key is attached in each case, without the test for an empty one that CaptionButton makes.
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
  // A picture is decoration, so it lets presses through to whatever lies behind it. Image leaves
  // this setting alone because buttons are built on it.
  image->SetRaycastTarget(false);
  return image;
}

} // namespace Marivel
