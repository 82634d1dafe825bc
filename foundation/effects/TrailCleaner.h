#pragma once

#include "engine/animation/TrailRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Common::Effects {

// Clears its trail whenever it is enabled, so an object re-enabled somewhere else (taken from a
// pool) draws no streak from its old place.
class TrailCleaner final : public engine::Component {
public:
  void SetTrailRenderer(engine::TrailRenderer* value) { trailRenderer = value; }

protected:
  void OnEnable() override;

private:
  engine::Ref<engine::TrailRenderer> trailRenderer;
};

} // namespace Common::Effects
