/*
 * Keeps a dot's lit state and its image colour in step.
 */
#include "dancers/library/IndicatorView.h"

#include "engine/ui/Image.h"

namespace Marivel::GUI::DanceLibrary {

void IndicatorView::Setup(engine::Image* dot, engine::Color activeValue, engine::Color inactiveValue) {
  image = dot;
  activeColor = activeValue;
  inactiveColor = inactiveValue;
}

void IndicatorView::Activate() {
  // The state is recorded even without an image, so IsActive doesn't depend on having one.
  active = true;
  if (image) {
    image->SetColor(activeColor);
  }
}

void IndicatorView::Deactivate() {
  active = false;
  if (image) {
    image->SetColor(inactiveColor);
  }
}

} // namespace Marivel::GUI::DanceLibrary
