/*
 * Reports boxes that newly overlap trigger boxes by comparing this pass's set of overlapping pairs
 * with the one kept in Inside. Watch hooks Run into the layout phase; Run gathers the pairs,
 * stores them and only then calls handlers. A pair that separates drops out of the set, so
 * touching again reports it again. After Reset, detection resumes once Watch has been called.
 */
#include "engine/input/TriggerOverlaps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ITriggerHandler.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Bounds {
  Vector3 min;
  Vector3 max;
};

// Goes through all eight corners, because after rotation any of them can be the extreme one. Bits
// 0, 1 and 2 of the index pick the sign of x, y and z, so corner 5 is (+x, -y, +z).
Bounds WorldBounds(const BoxCollider& box) {
  const Transform* t = box.transform();
  const Vector3 half = box.Size() * 0.5f;
  Bounds bounds{};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local =
        box.Center() + Vector3{(corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                               (corner & 4) != 0 ? half.z : -half.z};
    const Vector3 world = t->TransformPoint(local);
    if (corner == 0) {
      // Seeding from a real corner keeps the zero-initialised bounds from pulling in the world
      // origin.
      bounds = {world, world};
      continue;
    }
    bounds.min = {std::min(bounds.min.x, world.x), std::min(bounds.min.y, world.y), std::min(bounds.min.z, world.z)};
    bounds.max = {std::max(bounds.max.x, world.x), std::max(bounds.max.y, world.y), std::max(bounds.max.z, world.z)};
  }
  return bounds;
}

// The comparisons are strict, so boxes whose faces just touch count as overlapping.
bool Apart(const Bounds& a, const Bounds& b) {
  return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y || a.max.z < b.min.z ||
         b.max.z < a.min.z;
}

[[maybe_unused]] const bool RESET = StaticResets::Register("TriggerOverlaps", [] { TriggerOverlaps::Reset(); });

} // namespace

std::set<TriggerOverlaps::Pair>& TriggerOverlaps::Inside() {
  static std::set<Pair> inside;
  return inside;
}

void TriggerOverlaps::Reset() {
  Engine::RemoveFrameHook(HOOK_NAME);
  Inside().clear();
}

void TriggerOverlaps::Watch() { Engine::SetFrameHook(FramePhase::Layout, HOOK_NAME, &TriggerOverlaps::Run); }

bool TriggerOverlaps::Overlap(const BoxCollider& a, const BoxCollider& b) {
  return !Apart(WorldBounds(a), WorldBounds(b));
}

void TriggerOverlaps::Run() {
  // A copy: a handler may switch boxes on or off.
  const std::vector<BoxCollider*> boxes = BoxCollider::AllColliders();
  std::set<Pair> now;
  std::vector<std::pair<BoxCollider*, BoxCollider*>> entered;
  for (BoxCollider* trigger : boxes) {
    if (!trigger->IsTrigger()) {
      continue;
    }
    const Bounds own = WorldBounds(*trigger);
    for (BoxCollider* other : boxes) {
      if (other == trigger || other->gameObject() == trigger->gameObject() || Apart(own, WorldBounds(*other))) {
        continue;
      }
      // The trigger comes first, so two overlapping triggers make two pairs and each is told of
      // the other.
      const Pair pair{trigger, other};
      now.insert(pair);
      if (!Inside().contains(pair)) {
        entered.emplace_back(trigger, other);
      }
    }
  }
  // Stored before the handlers run, so a pair skipped below still counts as inside and is not
  // reported on the next pass while it lasts.
  Inside().swap(now);
  for (auto& [trigger, other] : entered) {
    const auto& live = BoxCollider::AllColliders();
    // An earlier handler may have removed either box, so the pointers are only compared until both
    // are found.
    if (std::find(live.begin(), live.end(), trigger) == live.end() ||
        std::find(live.begin(), live.end(), other) == live.end()) {
      continue;
    }
    for (ITriggerHandler* handler : trigger->gameObject()->GetComponents<ITriggerHandler>()) {
      handler->OnTriggerEnter(*other);
    }
  }
}

} // namespace engine
