#pragma once

#include <set>
#include <utility>

namespace engine {

class BoxCollider;

// The least physics the game needs: once a frame, after the animation has posed the bones, every
// trigger box is checked against every other box by their world-space bounds; a box that starts to
// overlap a trigger is handed to the ITriggerHandler components of the trigger's object. Boxes of
// one object never trigger each other.
class TriggerOverlaps {
public:
  TriggerOverlaps() = delete;

  static constexpr const char* HOOK_NAME = "TriggerOverlaps";

  // Installs the frame step (a trigger box does it when enabled).
  static void Watch();
  static void Run();
  static void Reset();
  static bool Overlap(const BoxCollider& a, const BoxCollider& b);

private:
  using Pair = std::pair<const BoxCollider*, const BoxCollider*>;
  static std::set<Pair>& Inside();
};

} // namespace engine
