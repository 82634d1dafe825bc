/*
 * Records where an object has been as aged points, oldest first. The first trail constructed
 * installs a shared frame hook, which advances the enabled trails by the scaled frame time;
 * disabled ones are skipped, so the hook does not age their points.
 */
#include "engine/animation/TrailRenderer.h"

#include "engine/animation/PlaybackRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {
namespace {

PlaybackRegistry<TrailRenderer>& Trails() {
  static PlaybackRegistry<TrailRenderer> trails;
  return trails;
}

// Hooks are wiring and outlive test resets, so this flag is never reset.
bool hookInstalled = false;

void Step() {
  const float dt = engine::Time::DeltaTime();
  Trails().ForEach([&](TrailRenderer& trail) {
    if (trail.IsActiveAndEnabled()) {
      trail.Advance(dt);
    }
  });
}

} // namespace

TrailRenderer::TrailRenderer() {
  if (!hookInstalled) {
    hookInstalled = true;
    Engine::SetFrameHook(FramePhase::Animation, "engine.trails", [] { Step(); });
  }
  Trails().Add(this);
}

TrailRenderer::~TrailRenderer() { Trails().Remove(this); }

void TrailRenderer::AddPosition(Vector3 position) { points.push_back({position, 0.0f}); }

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("TrailRenderer.GetPosition: index " + std::to_string(index) + " is outside 0.." +
                    std::to_string(PositionCount()));
    return {};
  }
  return points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(float seconds) {
  for (auto& point : points) {
    point.age += seconds;
  }
  // Runs before the emitting check, so a trail that has stopped emitting still fades out. A point
  // exactly at the lifetime is kept.
  std::erase_if(points, [this](const Point& p) { return p.age > lifetime; });
  if (!emitting || transform() == nullptr) {
    return;
  }
  const Vector3 here = transform()->Position();
  // Measured from the last recorded point, so slow movement adds up: with 0.1 and steps of 0.04 in
  // a straight line, the third step (0.12) adds one.
  if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance) {
    points.push_back({here, 0.0f});
  }
}

} // namespace engine
