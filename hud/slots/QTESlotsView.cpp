#include "hud/slots/QTESlotsView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTweens.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

void QTESlotsView::SetStartingSlots(std::vector<engine::Transform*> slots) {
  startingSlots.assign(slots.begin(), slots.end());
}

void QTESlotsView::Awake() {
  BaseViewer::Awake();
  liveSettings = MarkerCanvas::ApplicationLiveSettings();
  targetSlots.clear();
  highlights.clear();
  pulsatingHighlights.clear();
  InitTargetSlots();
  pulsatingHighlightsCanvasGroups.clear();
  for (const auto& image : pulsatingHighlights) {
    if (image) {
      if (auto* group = image->gameObject()->GetComponent<engine::CanvasGroup>()) {
        pulsatingHighlightsCanvasGroups.emplace_back(group);
      }
    }
  }
}

void QTESlotsView::OnDestroy() {
  StopPulsating();
  BaseViewer::OnDestroy();
}

engine::Transform* QTESlotsView::At(const std::vector<engine::Ref<engine::Transform>>& slots, int index) {
  if (index < 0 || index >= static_cast<int>(slots.size())) {
    return nullptr;
  }
  return slots[static_cast<std::size_t>(index)].Get();
}

engine::Vector3 QTESlotsView::GetStartingSlotPosition(int index) {
  engine::Transform* slot = At(startingSlots, index);
  return slot != nullptr ? slot->Position() : engine::Vector3::Zero();
}

engine::Vector3 QTESlotsView::GetTargetSlotPosition(int index) {
  engine::Transform* slot = At(targetSlots, index);
  return slot != nullptr ? slot->Position() : engine::Vector3::Zero();
}

engine::Transform* QTESlotsView::GetTargetSlot(int index) { return At(targetSlots, index); }

engine::Transform* QTESlotsView::GetStartSlot(int index) { return At(startingSlots, index); }

float QTESlotsView::GetSlotHeight() const {
  const auto* rect =
      targetSlots.empty() ? nullptr : dynamic_cast<const engine::RectTransform*>(targetSlots.front().Get());
  if (rect == nullptr || !(rect->Height() > 0.0f)) {
    engine::Debug::LogWarning("Slot row " + gameObject()->GetName() + " has no target slot to measure; using " +
                              std::to_string(static_cast<int>(DEFAULT_SLOT_HEIGHT)));
    return DEFAULT_SLOT_HEIGHT;
  }
  return rect->Height();
}

void QTESlotsView::SetColor(engine::Color color) {
  for (const auto* list : {&highlights, &pulsatingHighlights}) {
    for (const auto& image : *list) {
      if (image) {
        image->SetColor(color);
      }
    }
  }
}

void QTESlotsView::StartPulsating(float rate) {
  StopPulsating();
  if (!(rate > 0.0f)) {
    return;
  }
  for (const auto& group : pulsatingHighlightsCanvasGroups) {
    if (group) {
      auto pulse = MarkerTweens::Fade(group.Get(), 1.0f, rate);
      pulse->SetLoops(-1, platform::tween::LoopType::Yoyo);
      pulses.push_back(pulse);
    }
  }
}

void QTESlotsView::StopPulsating() {
  for (const auto& pulse : pulses) {
    if (pulse != nullptr) {
      pulse->Kill();
    }
  }
  pulses.clear();
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
