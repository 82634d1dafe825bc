#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/effects/Effect.h"

namespace Common::Effects {

// Switches a scene object on when played and off when stopped; it lasts no time.
// An empty field is a template error: the operations log it and do nothing.
class SceneObjectEffect final : public Effect {
public:
  float Duration() const override;
  void Play() override;
  void Stop() override;

  void SetEffect(engine::GameObject* value) { effect = value; }

private:
  bool Check(const char* operation) const;

  engine::Ref<engine::GameObject> effect{};
};

} // namespace Common::Effects
