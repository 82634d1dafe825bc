#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Polling view of the primary pointer (pointer id 0: the mouse, or the first finger), updated by
// the event system in the input phase of each frame. "Down" and "up" hold for the frame in which
// the pointer went down or up.
class Input {
public:
  static constexpr int PrimaryPointerId = 0;

  static bool GetPointerDown() { return wentDown; }
  static bool GetPointerUp() { return wentUp; }
  static bool IsPointerPressed() { return pressed; }
  static Vector2 PointerPosition() { return position; }
  // How many pointers are pressed now.
  static int TouchCount() { return touchCount; }

  static void Reset();

private:
  friend class EventSystem;
  static inline bool wentDown = false;
  static inline bool wentUp = false;
  static inline bool pressed = false;
  static inline Vector2 position{};
  static inline int touchCount = 0;
};

} // namespace engine
