/*
 * Builds the input blocker from one stretched overlay whose starting colour has alpha 0, so it
 * stays invisible until SetColor gives it some opacity.
 */
#include "foundation/popups/ClickPreventerPopup.h"

#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ClickPreventerPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ClickPreventerPopup>();
  view->overlayImage = PopupLayout::Overlay(root, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
}

void ClickPreventerPopup::SetColor(engine::Color color) {
  if (overlayImage) {
    overlayImage->SetColor(color);
  }
}

} // namespace Marivel
