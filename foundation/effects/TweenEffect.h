#pragma once

#include "engine/core/Object.h"
#include "foundation/effects/Effect.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <utility>

namespace Common::Effects {

// Restarts a tween configured on the template from its start values; Stop pauses it. The tween
// should not kill itself on completion (AutoKill::No), so that it can be played again.
// An empty field is a template error: the operations log it and do nothing.
class TweenEffect final : public Effect {
public:
  float Duration() const override;
  void Play() override;
  void Stop() override;

  void SetEffect(std::shared_ptr<platform::tween::Tween> value) { effect = std::move(value); }

private:
  bool Check(const char* operation) const;

  std::shared_ptr<platform::tween::Tween> effect{};
};

} // namespace Common::Effects
