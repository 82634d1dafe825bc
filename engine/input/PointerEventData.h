#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

// The state of one pointer (a finger or the mouse) as the event system tracks it between its
// press and its release. Handlers receive it with every event.
class PointerEventData {
public:
  int pointerId = 0;
  // Screen pixels, from the lower-left corner.
  Vector2 position{};
  Vector2 delta{};
  Vector2 pressPosition{};
  // What is under the pointer now, and what was under it when it went down.
  RaycastResult pointerCurrentRaycast{};
  RaycastResult pointerPressRaycast{};
  // The object the pointer is over (for enter and exit) and every object it has entered.
  Ref<GameObject> pointerEnter;
  std::vector<Ref<GameObject>> hovered;
  // The object that took the press (it gets the up, and the click), the raw hit at the press,
  // and the object that takes drags.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  // When the action being delivered happened, and when the press began, on the real-time clock.
  double eventTime = 0.0;
  double pressTime = 0.0;

  GameObject* CurrentRaycastObject() const { return pointerCurrentRaycast.gameObject.Get(); }
};

} // namespace engine
