/*
 * Shared work on the slot, image, particle and tween lists that a row passes in; nothing is kept
 * here between calls. Lookups tolerate bad indices and empty references by answering null, zero or
 * a default. For pulsing, a row collects its canvas groups with CanvasGroupsOf, then gives them to
 * StartPulsating together with a tween list it owns, which StopPulsating needs later to end the
 * same tweens.
 */
#include "hud/slots/SlotRowParts.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/MarkerTweens.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

engine::Transform* SlotRowParts::At(const Transforms& slots, int index) {
  if (index < 0 || index >= static_cast<int>(slots.size())) {
    return nullptr;
  }
  return slots[static_cast<std::size_t>(index)].Get();
}

engine::Vector3 SlotRowParts::PositionAt(const Transforms& slots, int index) {
  engine::Transform* slot = At(slots, index);
  return slot != nullptr ? slot->Position() : engine::Vector3::Zero();
}

float SlotRowParts::SlotHeight(const Transforms& targetSlots, const std::string& rowName) {
  const auto* rect =
      targetSlots.empty() ? nullptr : dynamic_cast<const engine::RectTransform*>(targetSlots.front().Get());
  // The negated comparison turns away NaN as well as zero and negative heights.
  if (rect == nullptr || !(rect->Height() > 0.0f)) {
    engine::Debug::LogWarning("Slot row " + rowName + " has no target slot to measure; using " +
                              std::to_string(static_cast<int>(DEFAULT_SLOT_HEIGHT)));
    return DEFAULT_SLOT_HEIGHT;
  }
  return rect->Height();
}

std::vector<engine::Ref<engine::CanvasGroup>> SlotRowParts::CanvasGroupsOf(const Images& pulsating) {
  std::vector<engine::Ref<engine::CanvasGroup>> groups;
  for (const auto& image : pulsating) {
    if (image) {
      // Images without a canvas group are skipped, so the result can be shorter than the input and
      // its indices need not match.
      if (auto* group = image->gameObject()->GetComponent<engine::CanvasGroup>()) {
        groups.emplace_back(group);
      }
    }
  }
  return groups;
}

void SlotRowParts::Colour(const Images& highlights, const Images& pulsating, engine::Color color) {
  for (const auto* list : {&highlights, &pulsating}) {
    for (const auto& image : *list) {
      if (image) {
        image->SetColor(color);
      }
    }
  }
}

void SlotRowParts::ColourEffects(const std::vector<engine::Ref<engine::ParticleSystem>>& effects, engine::Color color) {
  for (const auto& effect : effects) {
    if (effect) {
      const float alpha = effect->Main().startColor.a;
      effect->Main().startColor = engine::Color(color.r, color.g, color.b, alpha);
    }
  }
}

float SlotRowParts::EdgeX(const Transforms& edges, int direction) {
  if (direction != -1 && direction != 1) {
    engine::Debug::LogWarning("Reflect slot row: no field edge for direction " + std::to_string(direction));
    return 0.0f;
  }
  // Maps -1 to (-1 + 1) / 2 = 0 and 1 to (1 + 1) / 2 = 1. Direction 0 would also land on index 0,
  // hence the check above.
  const std::size_t index = static_cast<std::size_t>((direction + 1) / 2);
  return index < edges.size() && edges[index] ? edges[index]->Position().x : 0.0f;
}

void SlotRowParts::StartPulsating(const std::vector<engine::Ref<engine::CanvasGroup>>& groups, float rate,
                                  std::vector<platform::tween::TweenPtr>& pulses) {
  // Ending the old pulses first keeps two tweens from driving one group, and it also makes a rate
  // of 0 act as a plain stop.
  StopPulsating(pulses);
  if (!(rate > 0.0f)) {
    return;
  }
  for (const auto& group : groups) {
    if (group) {
      auto pulse = MarkerTweens::Fade(group.Get(), 1.0f, rate);
      pulse->SetLoops(-1, platform::tween::LoopType::Yoyo);
      pulses.push_back(pulse);
    }
  }
}

void SlotRowParts::StopPulsating(std::vector<platform::tween::TweenPtr>& pulses) {
  for (const auto& pulse : pulses) {
    if (pulse != nullptr) {
      pulse->Kill();
    }
  }
  pulses.clear();
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
