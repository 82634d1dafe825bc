#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

enum class PointerAction { Down, Move, Up };

// Turns pointer input into UI events. The front end or the test driver queues pointer actions;
// the queue is worked through in the input phase of the next frame, in order. For each action the
// pointer is hit-tested against the rectangles of raycast-target graphics on active objects (in
// canvas order: overlay above camera canvases, then camera depth, sorting layer, sorting order,
// then hierarchy with later siblings and children on top) and the topmost hit gets the events:
//   down  → pointer down (nearest object up the hierarchy with a handler); that object owns the
//           press: the up, the click and any drag go to it wherever the pointer is then;
//   move  → enter / exit, and once the pointer is 10 px (DragThreshold) from its press position,
//           begin drag and then drag on each move to the nearest drag handler at the press;
//   up    → pointer up to the press's owner, click when released over the same object and no
//           drag took the press, end drag, then exit (the finger has left).
// Pointer ids are independent: two fingers hold two presses at once. A down also presses the
// nearest box collider through the main camera (IMouseDownHandler on that object).
// An idle frame (nothing queued) costs two flag writes and allocates nothing.
class EventSystem {
public:
  // `timestamp` is when the action happened, in seconds on the engine's real-time clock
  // (Time::UnscaledTime); the front end passes the device's own event time. Left out, the
  // action counts as happening when the frame works through it.
  static void QueuePointerDown(int pointerId, Vector2 screenPosition, double timestamp = NoTimestamp);
  static void QueuePointerMove(int pointerId, Vector2 screenPosition, double timestamp = NoTimestamp);
  static void QueuePointerUp(int pointerId, Vector2 screenPosition, double timestamp = NoTimestamp);
  static void QueuePointer(PointerAction action, int pointerId, Vector2 screenPosition, double timestamp = NoTimestamp);
  static constexpr double NoTimestamp = -1.0;
  // A second press for a single mouse: while `ownerPointerId` holds a press on an object whose
  // nearest ICompanionPressHandler names a partner, `companionPointerId` goes down at the centre
  // of that partner, as a finger would. Without such a press the action is dropped.
  static void QueueCompanionDown(int companionPointerId, int ownerPointerId, double timestamp = NoTimestamp);
  // Lifts the companion pointer where it went down; dropped when it is not down.
  static void QueueCompanionUp(int companionPointerId, double timestamp = NoTimestamp);

  // Works through the queue now (the input hook calls this once per frame).
  static void Process();
  // Installs the input-phase hook (idempotent; queuing installs it too).
  static void EnsureInstalled();

  // Everything under the point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  static RaycastResult Raycast(Vector2 screenPosition);
  // The pressed or hovering pointer's state, or nullptr.
  static const PointerEventData* GetPointer(int pointerId);
  static bool IsPointerOverGameObject(int pointerId);

  static float DragThreshold() { return dragThreshold; }
  static void SetDragThreshold(float pixels) { dragThreshold = pixels; }
  // Switched off, queued input is dropped and nothing is sent.
  static bool Enabled() { return enabled; }
  static void SetEnabled(bool value) { enabled = value; }

  static void Reset();

  static constexpr float DefaultDragThreshold = 10.0f;

private:
  // Where a queued action lands: at its position, at the partner of what another pointer holds,
  // or where the pointer already is.
  enum class Placement { AtPosition, CompanionOfOwner, InPlace };
  struct QueuedPointer {
    PointerAction action = PointerAction::Down;
    int pointerId = 0;
    Vector2 position{};
    double timestamp = NoTimestamp;
    Placement placement = Placement::AtPosition;
    int ownerPointerId = -1;
  };

  static PointerEventData& Pointer(int pointerId);
  static void HandleDown(PointerEventData& data);
  static void HandleMove(PointerEventData& data);
  static void HandleUp(PointerEventData& data);
  static void UpdateHover(PointerEventData& data, GameObject* newEnter);
  static void PressColliders(Vector2 screenPosition);
  // Fills in the position of a companion action; false when it has nowhere to land.
  static bool Place(QueuedPointer& item);

  static inline std::vector<QueuedPointer> queue{};
  static inline std::vector<QueuedPointer> working{};
  static inline std::vector<PointerEventData> pointers{};
  static inline float dragThreshold = DefaultDragThreshold;
  static inline bool enabled = true;
};

} // namespace engine
