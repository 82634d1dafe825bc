/*
 * Steps through a list of sprite keys with two buttons and lights the indicator at the same index.
 * A press goes through SetCurrentImageIndex, which wraps the index, and then ShowImage, which
 * displays it. Show builds the indicators and listeners; OnDisable removes them and returns to the
 * first picture, so Show has to run again after the view was disabled.
 */
#include "dancers/library/ImageScrollView.h"

#include "dancers/library/IndicatorView.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Marivel::GUI::DanceLibrary {

void ImageScrollView::Setup(engine::Image* preview, engine::Button* previous, engine::Button* next,
                            std::string indicatorTemplate, engine::GameObject* parent) {
  previewImage = preview;
  previousImageButton = previous;
  nextImageButton = next;
  indicatorSpawner = std::move(indicatorTemplate);
  indicatorParent = parent;
}

// A C++ remainder keeps the sign, hence the added count: with three pictures, -1 stays -1, then
// becomes 2, while 3 becomes 0.
void ImageScrollView::SetCurrentImageIndex(std::int32_t value) {
  const auto count = static_cast<std::int32_t>(target.size());
  // No pictures: nothing to step through (and nothing to divide by).
  currentImageIndex = count == 0 ? 0 : ((value % count) + count) % count;
}

void ImageScrollView::Show(const std::vector<std::string>& sprites) {
  // Comes first because the index and the picture are worked out from target, not from sprites.
  BaseTargetViewer::Show(sprites);
  if (engine::Button* previous = previousImageButton.Get()) {
    previous->OnClick().RemoveAllListeners();
    previous->OnClick().AddListener([this] {
      SetCurrentImageIndex(currentImageIndex - 1);
      ShowImage(currentImageIndex);
    });
  }
  if (engine::Button* next = nextImageButton.Get()) {
    next->OnClick().RemoveAllListeners();
    next->OnClick().AddListener([this] {
      SetCurrentImageIndex(currentImageIndex + 1);
      ShowImage(currentImageIndex);
    });
  }
  for (const auto& indicator : indicators) {
    if (indicator) {
      engine::Object::Destroy(indicator->gameObject());
    }
  }
  indicators.clear();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    auto* indicator = engine::TemplateRegistry::Instantiate<IndicatorView>(
        indicatorSpawner, indicatorParent ? indicatorParent.Get() : gameObject());
    if (indicator != nullptr) {
      indicators.emplace_back(indicator);
    }
  }
  // The index survives a second Show, so it is wrapped to the new length: index 4 with three
  // pictures becomes 1.
  SetCurrentImageIndex(currentImageIndex);
  ShowImage(currentImageIndex);
}

void ImageScrollView::ShowImage(std::int32_t index) {
  // With an empty list even index 0 is out of range, so the preview keeps its last sprite.
  if (index < 0 || static_cast<std::size_t>(index) >= target.size()) {
    return;
  }
  if (engine::Image* preview = previewImage.Get()) {
    preview->SetSprite(target[static_cast<std::size_t>(index)]);
  }
  for (const auto& indicator : indicators) {
    if (indicator) {
      indicator->Deactivate();
    }
  }
  // Indicators that couldn't be made are not stored, so there may be fewer of them than pictures.
  if (static_cast<std::size_t>(index) < indicators.size() && indicators[static_cast<std::size_t>(index)]) {
    indicators[static_cast<std::size_t>(index)]->Activate();
  }
}

void ImageScrollView::OnDisable() {
  currentImageIndex = 0;
  if (engine::Button* previous = previousImageButton.Get()) {
    previous->OnClick().RemoveAllListeners();
  }
  if (engine::Button* next = nextImageButton.Get()) {
    next->OnClick().RemoveAllListeners();
  }
  for (const auto& indicator : indicators) {
    if (indicator) {
      engine::Object::Destroy(indicator->gameObject());
    }
  }
  indicators.clear();
}

} // namespace Marivel::GUI::DanceLibrary
