/*
 * Ties a component to its owner, the world and the routine runner. Questions about name, transform
 * and activity go to the owner and have fallbacks for when there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// GetName returns a reference, so the empty fallback must outlive the call.
const std::string kNoName;
}

Component::Component() = default;

Component::~Component() {
  RoutineRunner::StopAllFor(this);
  World::Unregister(this);
}

Transform* Component::transform() const { return owner != nullptr ? owner->transform() : nullptr; }

const std::string& Component::GetName() const { return owner != nullptr ? owner->GetName() : kNoName; }

bool Component::IsActiveAndEnabled() const {
  return enabled && owner != nullptr && owner->ActiveInHierarchy() && !destroyed;
}

void Component::SetEnabled(bool value) {
  if (enabled == value) {
    return;
  }
  // Stored before the checks below, so a change made while the object is inactive is still
  // remembered, although no callback is triggered here.
  enabled = value;
  if (owner == nullptr || !owner->ActiveInHierarchy() || World::IsConstructing() || destroyed) {
    return;
  }
  if (value) {
    World::WakeAndEnable(this);
  } else {
    World::Disable(this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle.IsValid()) {
    RoutineRunner::Stop(handle.Id());
  }
}

void Component::StopAllRoutines() { RoutineRunner::StopAllFor(this); }

} // namespace engine
