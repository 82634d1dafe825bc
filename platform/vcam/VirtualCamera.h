#pragma once

#include "engine/core/Component.h"
#include "platform/vcam/CameraState.h"
#include "platform/vcam/LensSettings.h"

namespace platform::vcam {

// A camera placement the live camera can take: the object's world pose plus a lens, and a
// priority. While it is active and enabled it competes for the brain: the highest priority wins,
// and among equal priorities the one switched on last.
class VirtualCamera : public engine::Component {
public:
  VirtualCamera() = default;
  ~VirtualCamera() override;

  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }
  const LensSettings& Lens() const { return lens; }
  void SetLens(const LensSettings& value) { lens = value; }

  CameraState State() const;
  // Order of its last switch-on among all virtual cameras; 0 while off.
  long long ActivationStamp() const { return activationStamp; }

  // The camera the brains should follow, or null when none is on.
  static VirtualCamera* HighestPriority();
  static void Reset();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  int priority = 10;
  LensSettings lens{};
  long long activationStamp = 0;
};

} // namespace platform::vcam
