#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/vcam/CameraBlendDefinition.h"
#include "platform/vcam/CameraState.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform::vcam {

// Sits on the live camera's object and makes it follow the virtual cameras: each late update it
// picks the winner (VirtualCamera::HighestPriority), blends to it from wherever the camera is over
// the default blend, on scaled time (time scale 0 holds a blend), and writes the result to its
// own transform and to OutputState() (the lens for the camera to take). The first camera it ever
// sees is cut to. With no camera on, the output stays where it was.
class CameraBrain : public engine::Component {
public:
  const CameraBlendDefinition& DefaultBlend() const { return defaultBlend; }
  void SetDefaultBlend(const CameraBlendDefinition& value) { defaultBlend = value; }

  VirtualCamera* ActiveVirtualCamera() const { return live.Get(); }
  bool IsBlending() const { return blending; }
  // Seconds into the running blend and its length (0 when none runs).
  float BlendElapsed() const { return blending ? elapsed : 0.0f; }
  float BlendDuration() const { return blending ? duration : 0.0f; }
  // The new camera's share of the output: 1 outside a blend.
  float BlendWeight() const;
  const CameraState& OutputState() const { return output; }
  bool HasOutput() const { return hasOutput; }

  // One brain step of `seconds`; LateUpdate calls it with the scaled delta.
  void ManualUpdate(float seconds);

protected:
  void LateUpdate() override;

private:
  CameraBlendDefinition defaultBlend{};
  engine::Ref<VirtualCamera> live;
  CameraState output{};
  CameraState blendFrom{};
  bool hasOutput = false;
  bool blending = false;
  float elapsed = 0.0f;
  float duration = 0.0f;
};

} // namespace platform::vcam
