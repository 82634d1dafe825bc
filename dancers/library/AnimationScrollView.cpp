/*
 * Drives the preview image and the dancer pair together from one trigger string, tolerating the
 * absence of either.
 */
#include "dancers/library/AnimationScrollView.h"

#include "dancers/library/DanceLibraryCharacterPair.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Marivel::GUI::DanceLibrary {

void AnimationScrollView::Setup(DanceLibraryCharacterPair* pair, engine::Image* preview) {
  characterPair = pair;
  previewImage = preview;
}

void AnimationScrollView::Show(const std::string& trigger) {
  BaseTargetViewer::Show(trigger);
  DanceLibraryCharacterPair* pair = characterPair.Get();
  // An empty trigger only hides: the image turns fully transparent and no trigger reaches the
  // pair.
  if (trigger.empty()) {
    if (previewImage) {
      previewImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    if (pair != nullptr) {
      pair->gameObject()->SetActive(false);
    }
    return;
  }
  if (previewImage) {
    previewImage->SetColor(engine::Color::White());
  }
  // An earlier empty trigger or Hide may have switched the pair off, so it is switched on before
  // it is asked to perform.
  if (pair != nullptr) {
    pair->gameObject()->SetActive(true);
    pair->PlayAnimation(trigger);
  }
}

void AnimationScrollView::Hide() {
  if (DanceLibraryCharacterPair* pair = characterPair.Get()) {
    pair->gameObject()->SetActive(false);
  }
  BaseTargetViewer::Hide();
}

} // namespace Marivel::GUI::DanceLibrary
