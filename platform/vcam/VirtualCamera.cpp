/*
 * Enabled cameras enter one shared list and take a rising stamp; disabling or destroying them
 * takes them out. Choosing the camera to follow is then a scan of that list by priority and stamp,
 * with no sorting to maintain.
 */
#include "platform/vcam/VirtualCamera.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace platform::vcam {
namespace {

struct Registry {
  std::vector<VirtualCamera*> live;
  long long lastStamp = 0;
};

Registry& Cameras() {
  static Registry registry;
  return registry;
}

} // namespace

// Needed even without a prior OnDisable, since the list holds plain pointers that would dangle.
VirtualCamera::~VirtualCamera() { std::erase(Cameras().live, this); }

CameraState VirtualCamera::State() const {
  CameraState state;
  if (const engine::Transform* t = transform()) {
    state.position = t->Position();
    state.rotation = t->Rotation();
  }
  state.lens = lens;
  return state;
}

void VirtualCamera::OnEnable() {
  Registry& registry = Cameras();
  activationStamp = ++registry.lastStamp;
  // Enabling twice renews the stamp but adds no second entry.
  if (std::find(registry.live.begin(), registry.live.end(), this) == registry.live.end()) {
    registry.live.push_back(this);
  }
}

void VirtualCamera::OnDisable() {
  activationStamp = 0;
  std::erase(Cameras().live, this);
}

VirtualCamera* VirtualCamera::HighestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : Cameras().live) {
    // Priorities 10, 20, 20 with stamps 3, 1, 2 pick the third: 20 beats 10, then stamp 2 beats 1.
    if (best == nullptr || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->activationStamp > best->activationStamp)) {
      best = camera;
    }
  }
  return best;
}

// The live list follows the cameras themselves (on when enabled, off when disabled or freed), so
// a reset only restarts the switch-on count.
void VirtualCamera::Reset() { Cameras().lastStamp = 0; }

static const bool registered = engine::StaticResets::Register("VirtualCamera", [] { VirtualCamera::Reset(); });

} // namespace platform::vcam
