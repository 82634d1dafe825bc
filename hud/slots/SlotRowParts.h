#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace Marivel::GUI::QTEMarkers::QTESlots {

// What every slot row does with its lists, whether it built them from a slot design or its
// template set them by hand.
class SlotRowParts {
public:
  SlotRowParts() = delete;

  using Transforms = std::vector<engine::Ref<engine::Transform>>;
  using Images = std::vector<engine::Ref<engine::Image>>;

  // The height answered while a row has no target slot, so markers never measure in zero.
  static constexpr float DEFAULT_SLOT_HEIGHT = 120.0f;

  // Slot `index`, or none when the index is negative or past the end (indices come from levels).
  static engine::Transform* At(const Transforms& slots, int index);
  static engine::Vector3 PositionAt(const Transforms& slots, int index);
  // The first target slot's height; the default (logged) when the row has none to measure.
  static float SlotHeight(const Transforms& targetSlots, const std::string& rowName);
  static std::vector<engine::Ref<engine::CanvasGroup>> CanvasGroupsOf(const Images& pulsating);
  static void Colour(const Images& highlights, const Images& pulsating, engine::Color color);
  // Side effects take the colour's red, green and blue and keep their own alpha.
  static void ColourEffects(const std::vector<engine::Ref<engine::ParticleSystem>>& effects, engine::Color color);
  // World x of edges[0] for -1 and edges[1] for 1; 0 (logged) for any other direction.
  static float EdgeX(const Transforms& edges, int direction);
  // Every group fades to 1 over `rate` seconds and back, endlessly; the running pulses are
  // stopped first. A rate that is not positive pulses nothing.
  static void StartPulsating(const std::vector<engine::Ref<engine::CanvasGroup>>& groups, float rate,
                             std::vector<platform::tween::TweenPtr>& pulses);
  static void StopPulsating(std::vector<platform::tween::TweenPtr>& pulses);
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
