#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Drives the game the way a player and a clock would, for tests and the headless runner. Input
// goes through the event system (queued, then worked through in the next frame), so a test sees
// exactly what a touch would do.
class HeadlessDriver {
public:
  static constexpr float FrameStep = 1.0f / 60.0f;

  // Runs frames of `step` until `seconds` have passed.
  static void Step(float seconds, float step = FrameStep);
  static void Frames(int count, float step = FrameStep);

  // By name anywhere in the loaded scenes (depth-first, kept objects included), or by a path of
  // names from a root ("Canvas/Panel/OkButton"). Inactive objects are found unless asked not to.
  static GameObject* Find(std::string_view nameOrPath, IncludeInactive include = IncludeInactive::Yes);

  // Where the centre of a UI rectangle (or a world object, through the main camera) is on screen.
  static Vector2 ScreenPointOf(const GameObject& object);

  // Presses and releases pointer 0 on the centre of the object, one frame later. Returns whether
  // the object (or one of its children) was the topmost thing there; a covered button is still
  // pressed through, as a player's finger would be, and a warning names what was on top.
  static bool Click(GameObject* object);
  static bool Click(std::string_view nameOrPath);

  // A pointer path: down at the first point, a move to each further point, up at the last, one
  // frame per step.
  static void SendPointerPath(const std::vector<Vector2>& points, int pointerId = 0);
  static void PointerDown(Vector2 position, int pointerId = 0);
  static void PointerMove(Vector2 position, int pointerId = 0);
  static void PointerUp(Vector2 position, int pointerId = 0);

  // What a label shows: the first active Text on the object or below it, tags stripped; an input
  // field's own text. Empty (and logged) when there is none.
  static std::string ReadLabel(const GameObject* object);
  static std::string ReadLabel(std::string_view nameOrPath);
};

} // namespace engine
