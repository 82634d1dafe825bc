/*
 * Static helpers that put together one row of the friends dialog: a fixed-size background with a
 * picture, square icon buttons and left-aligned text lines, built on the object the caller passes
 * in.
 */
#include "multiplayer/friends/FriendRowLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void FriendRowLayout::Row(engine::GameObject& root, const std::string& picture) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({RowWidth, RowHeight});
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("UI/Friends/Row");
  back->SetType(engine::ImageType::Sliced);
  // The picture is placed from the row's centre: -1040 / 2 + 70 gives x = -450.
  auto* icon = PopupLayout::Rect(root, "Picture", {-RowWidth / 2.0f + 70.0f, 0.0f}, {96.0f, 96.0f})
                   ->gameObject()
                   ->AddComponent<engine::Image>();
  icon->SetSprite(picture);
}

engine::Button* FriendRowLayout::IconButton(engine::GameObject& row, const std::string& name, float x,
                                            const std::string& sprite) {
  auto* image = PopupLayout::Rect(row, name, {x, 0.0f}, {96.0f, 96.0f})->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  // Image and button share one object, and the image is the button's target graphic, so press
  // feedback shows on the icon itself.
  button->SetTargetGraphic(image);
  return button;
}

engine::Text* FriendRowLayout::Line(engine::GameObject& row, const std::string& name, RowLine line) {
  engine::Text* label = line == RowLine::Upper
                            ? PopupLayout::Label(row, name, {-130.0f, 22.0f}, {500.0f, 48.0f}, 32.0f)
                            : PopupLayout::Label(row, name, {-130.0f, -26.0f}, {500.0f, 40.0f}, 25.0f);
  label->SetAlignment(engine::TextAlignment::Left);
  return label;
}

} // namespace Marivel
