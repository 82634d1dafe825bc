/*
 * Chooses the live virtual camera each step, advances any blend and writes the result to the
 * transform. The last output is kept between steps, so it serves both as the start of the next
 * blend and as the held view when no camera is on.
 */
#include "platform/vcam/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace platform::vcam {

float CameraBrain::BlendWeight() const {
  if (!blending) {
    return 1.0f;
  }
  // Uses the length stored when the blend began, so changing the default blend does not disturb a
  // running one. At 0.5 of 2 seconds the weight is 0.15625.
  CameraBlendDefinition running{BlendStyle::EaseInOut, duration};
  return running.Weight(elapsed);
}

void CameraBrain::LateUpdate() { ManualUpdate(engine::Time::DeltaTime()); }

void CameraBrain::ManualUpdate(float seconds) {
  VirtualCamera* best = VirtualCamera::HighestPriority();
  if (best != live.Get()) {
    live = best;
    if (best != nullptr && hasOutput && !defaultBlend.IsCut()) {
      // Blend from where the camera is now, which may be the middle of another blend.
      blendFrom = output;
      blending = true;
      elapsed = 0.0f;
      duration = defaultBlend.time;
    } else {
      blending = false;
    }
  }
  if (blending && seconds > 0.0f) {
    elapsed += seconds;
    if (elapsed >= duration) {
      blending = false;
    }
  }
  if (VirtualCamera* camera = live.Get()) {
    // Read afresh each step, so the blend closes in on a camera that is itself moving.
    const CameraState target = camera->State();
    output = blending ? CameraState::Lerp(blendFrom, target, BlendWeight()) : target;
    hasOutput = true;
  }
  if (hasOutput && transform() != nullptr) {
    transform()->SetPosition(output.position);
    transform()->SetRotation(output.rotation);
  }
}

} // namespace platform::vcam
