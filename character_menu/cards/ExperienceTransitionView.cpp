/*
 * Writes the current and next level names of an experience model and repeats this at every level
 * change. Show, Hide and destruction all reset the single connection, so just the latest model is
 * followed.
 */
#include "character_menu/cards/ExperienceTransitionView.h"

#include "engine/core/Debug.h"

namespace Marivel {

void ExperienceTransitionView::Setup(engine::Text* current, engine::Text* next, engine::GameObject* marker) {
  currentLevelText = current;
  nextLevelText = next;
  transitionMarker = marker;
}

void ExperienceTransitionView::Show(const std::shared_ptr<BaseExperienceModel>& model) {
  BaseTargetViewer::Show(model);
  Refresh();
  levelChanged =
      model != nullptr ? model->OnLevelChangedEvent.Connect([this](int) { Refresh(); }) : engine::Connection{};
}

void ExperienceTransitionView::Hide() {
  levelChanged = {};
  BaseTargetViewer::Hide();
}

bool ExperienceTransitionView::WriteLevel(engine::Text* label, int level) const {
  // Needs a target: Refresh has checked for null before calling.
  const auto& model = Target();
  // The maximum itself is allowed: with a maximum of 10, level 9 still shows 10 as next, while at
  // level 10 the 11 is refused.
  if (level > model->GetMaxPossibleLevel()) {
    return false;
  }
  if (label != nullptr) {
    label->SetText(model->GetDisplayNamePrefix() + model->GetDisplayName(level));
  }
  return true;
}

void ExperienceTransitionView::Refresh() {
  const auto& model = Target();
  if (model == nullptr) {
    engine::Debug::LogError("Target is null! Aborting");
    return;
  }
  WriteLevel(currentLevelText.Get(), model->Level);
  const bool hasNext = WriteLevel(nextLevelText.Get(), model->Level + 1);
  if (engine::Text* next = nextLevelText.Get()) {
    // A refused level leaves the label's old text in place, so the label has to be hidden along
    // with the marker.
    next->gameObject()->SetActive(hasNext);
  }
  if (engine::GameObject* marker = transitionMarker.Get()) {
    marker->SetActive(hasNext);
  }
}

} // namespace Marivel
