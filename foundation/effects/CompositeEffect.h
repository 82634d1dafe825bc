#pragma once

#include "engine/core/Object.h"
#include "foundation/effects/Effect.h"

#include <vector>

namespace Common::Effects {

// Plays and stops a list of effects together, in list order. Its duration is the longest listed
// effect's, taken once when the component wakes; later changes of the list do not change it.
class CompositeEffect final : public Effect {
public:
  float Duration() const override { return duration; }
  void Play() override;
  void Stop() override;

  // Set by the template's builder before the object wakes.
  void AddEffect(Effect* effect) { effects.emplace_back(effect); }
  const std::vector<engine::Ref<Effect>>& Effects() const { return effects; }

protected:
  void Awake() override;

private:
  std::vector<engine::Ref<Effect>> effects;
  float duration = 0.0f;
};

} // namespace Common::Effects
