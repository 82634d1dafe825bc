/*
 * Turns queued pointer input into handler calls. The queue functions just store items and install
 * a hook, which runs Process in the frame's input phase. For each item Process works out the
 * screen position, casts it against the UI, updates that pointer's PointerEventData and lets
 * HandleDown, HandleMove or HandleUp pick the receiving objects; downs are also cast against box
 * colliders. PointerEventData persists between frames and carries the press, drag and hover
 * targets from one event to the next, so items must be handled in queue order. Targets are held as
 * Ref, because handlers can destroy objects midway.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/ICompanionPressHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IMouseDownHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr const char* HookName = "engine.input.EventSystem";

// Components of type T on the object that may receive events (enabled, object active).
template <typename T>
bool HasHandler(const GameObject* object) {
  if (object == nullptr || !object->ActiveInHierarchy()) {
    return false;
  }
  for (T* handler : object->GetComponents<T>()) {
    if (auto* component = dynamic_cast<Component*>(handler); component != nullptr && component->IsEnabled()) {
      return true;
    }
  }
  return false;
}

// Sends the event to every live handler of type T on the object; false when there was none.
template <typename T, typename F>
bool Execute(GameObject* object, F&& send) {
  if (!HasHandler<T>(object)) {
    return false;
  }
  Ref<GameObject> alive(object);
  for (T* handler : object->GetComponents<T>()) {
    auto* component = dynamic_cast<Component*>(handler);
    // Tested again for each handler, since an earlier one may have switched this component or its
    // object off.
    if (!alive || component == nullptr || !component->IsActiveAndEnabled()) {
      continue;
    }
    Ref<Component> still(component);
    SafeInvoke("pointer event handler", [&] {
      if (still) {
        send(*handler);
      }
    });
  }
  return true;
}

// The nearest object from `start` upwards that has a handler of type T.
template <typename T>
GameObject* GetEventHandler(GameObject* start) {
  for (GameObject* node = start; node != nullptr; node = node->Parent()) {
    if (HasHandler<T>(node)) {
      return node;
    }
  }
  return nullptr;
}

// Sends to the nearest handler up the hierarchy; returns the object that took it.
template <typename T, typename F>
GameObject* ExecuteHierarchy(GameObject* start, F&& send) {
  // One object takes the event; its ancestors do not hear of it, even if they have handlers too.
  GameObject* target = GetEventHandler<T>(start);
  if (target != nullptr) {
    Execute<T>(target, send);
  }
  return target;
}

// A hit with the keys that Above sorts by; path holds the sibling indexes from the root down to
// the object.
struct Candidate {
  RaycastResult result;
  bool overlay = false;
  float cameraDepth = 0.0f;
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::vector<int> path;
};

void HierarchyPath(const GameObject* object, std::vector<int>& path) {
  path.clear();
  for (const GameObject* node = object; node != nullptr; node = node->Parent()) {
    path.push_back(node->GetSiblingIndex());
  }
  // The walk collects from the object upwards, so it is turned round: root 2, child 0, grandchild
  // 3 gives {2, 0, 3}.
  std::reverse(path.begin(), path.end());
}

// True when a is drawn above b.
bool Above(const Candidate& a, const Candidate& b) {
  // The first key that differs decides, and the greater value is on top. Paths settle the rest:
  // {1, 0} lies above {1}, and {2} above {1, 5}.
  if (a.overlay != b.overlay) {
    return a.overlay;
  }
  if (a.cameraDepth != b.cameraDepth) {
    return a.cameraDepth > b.cameraDepth;
  }
  if (a.sortingLayer != b.sortingLayer) {
    return a.sortingLayer > b.sortingLayer;
  }
  if (a.sortingOrder != b.sortingOrder) {
    return a.sortingOrder > b.sortingOrder;
  }
  // Later in hierarchy pre-order is on top: a later sibling, or a child over its parent.
  return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
}

} // namespace

void EventSystem::EnsureInstalled() {
  static bool installed = false;
  if (!installed) {
    Engine::SetFrameHook(FramePhase::Input, HookName, [] { Process(); });
    installed = true;
  }
}

void EventSystem::QueuePointer(PointerAction action, int pointerId, Vector2 screenPosition, double timestamp) {
  EnsureInstalled();
  queue.push_back({action, pointerId, screenPosition, timestamp});
}

void EventSystem::QueuePointerDown(int pointerId, Vector2 screenPosition, double timestamp) {
  QueuePointer(PointerAction::Down, pointerId, screenPosition, timestamp);
}
void EventSystem::QueuePointerMove(int pointerId, Vector2 screenPosition, double timestamp) {
  QueuePointer(PointerAction::Move, pointerId, screenPosition, timestamp);
}
void EventSystem::QueuePointerUp(int pointerId, Vector2 screenPosition, double timestamp) {
  QueuePointer(PointerAction::Up, pointerId, screenPosition, timestamp);
}

void EventSystem::QueueCompanionDown(int companionPointerId, int ownerPointerId, double timestamp) {
  EnsureInstalled();
  // No position yet: Place finds it when the item is processed, from what the owner pointer is
  // then holding.
  queue.push_back(
      {PointerAction::Down, companionPointerId, {}, timestamp, Placement::CompanionOfOwner, ownerPointerId});
}

void EventSystem::QueueCompanionUp(int companionPointerId, double timestamp) {
  EnsureInstalled();
  queue.push_back({PointerAction::Up, companionPointerId, {}, timestamp, Placement::InPlace, -1});
}

// Settles where an item acts; false drops the item. A companion up happens where that pointer
// already is, and needs it to be pressed. A companion down lands on the centre of the partner
// named for the object that the owner pointer holds.
bool EventSystem::Place(QueuedPointer& item) {
  if (item.placement == Placement::AtPosition) {
    return true;
  }
  if (item.placement == Placement::InPlace) {
    const PointerEventData* self = GetPointer(item.pointerId);
    if (self == nullptr || !self->pressed) {
      return false;
    }
    item.position = self->position;
    return true;
  }
  const PointerEventData* owner = GetPointer(item.ownerPointerId);
  const PointerEventData* self = GetPointer(item.pointerId);
  if (owner == nullptr || !owner->pressed || (self != nullptr && self->pressed)) {
    return false;
  }
  // The object hit, not the handler that took the press. It is cleared when another object takes
  // over the drag, and then no companion can be placed.
  GameObject* held = owner->rawPointerPress.Get();
  for (GameObject* node = held; node != nullptr; node = node->Parent()) {
    if (!HasHandler<ICompanionPressHandler>(node)) {
      continue;
    }
    GameObject* partner = nullptr;
    for (ICompanionPressHandler* handler : node->GetComponents<ICompanionPressHandler>()) {
      if (partner == nullptr) {
        partner = handler->CompanionOf(held);
      }
    }
    auto* rect = partner != nullptr ? dynamic_cast<RectTransform*>(partner->transform()) : nullptr;
    // The nearest object with such a handler decides; if it names no usable partner, the search
    // does not go on upwards.
    if (rect == nullptr || !partner->ActiveInHierarchy()) {
      return false;
    }
    Canvas::RefreshAll();
    item.position = RectTransformUtility::ScreenPointOfCentre(*rect);
    return true;
  }
  return false;
}

// Collects the graphics under the point, topmost first. Canvases are refreshed first because the
// rectangles and sorting values are read right after.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
  Canvas::RefreshAll();
  std::vector<Candidate> candidates;
  for (Graphic* graphic : Graphic::AllGraphics()) {
    if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) {
      continue;
    }
    RectTransform* rect = graphic->GetRectTransform();
    Canvas* canvas = graphic->GetCanvas();
    if (rect == nullptr || canvas == nullptr || !canvas->IsActiveAndEnabled()) {
      continue;
    }
    if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) {
      continue;
    }
    // A graphic scaled to nothing (a hint shrunk away, a panel that has not grown in yet) covers
    // no point of the screen; mapped back into it every point would land on its pivot.
    const Vector3 scale = rect->LossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) {
      continue;
    }
    Canvas* root = canvas->RootCanvas();
    // An overlay canvas has no camera; null stands for that in the conversion and in the sort keys
    // below.
    const Camera* camera = root->IsOverlay() ? nullptr : root->WorldCamera();
    // What a camera draws into a texture is not on the screen the pointer points at.
    if (camera != nullptr && camera->TargetTexture() != nullptr) {
      continue;
    }
    std::optional<Vector3> world =
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPosition, camera);
    if (!world) {
      continue;
    }
    Vector3 local = rect->InverseTransformPoint(*world);
    if (!rect->GetRect().Contains({local.x, local.y})) {
      continue;
    }
    Canvas* sorting = canvas->SortingCanvas();
    Candidate candidate;
    candidate.result.gameObject = graphic->gameObject();
    candidate.result.worldPosition = *world;
    candidate.overlay = camera == nullptr;
    candidate.cameraDepth = camera != nullptr ? camera->Depth() : 0.0f;
    candidate.sortingLayer = sorting->SortingLayer();
    candidate.sortingOrder = sorting->SortingOrder();
    HierarchyPath(graphic->gameObject(), candidate.path);
    candidates.push_back(std::move(candidate));
  }
  std::stable_sort(candidates.begin(), candidates.end(), Above);
  std::vector<RaycastResult> results;
  results.reserve(candidates.size());
  for (Candidate& candidate : candidates) {
    results.push_back(candidate.result);
  }
  return results;
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) {
  std::vector<RaycastResult> all = RaycastAll(screenPosition);
  return all.empty() ? RaycastResult{} : all.front();
}

// The result points into the pointer list: it holds until a pointer is added or removed.
const PointerEventData* EventSystem::GetPointer(int pointerId) {
  for (const PointerEventData& data : pointers) {
    if (data.pointerId == pointerId) {
      return &data;
    }
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const PointerEventData* data = GetPointer(pointerId);
  return data != nullptr && data->pointerCurrentRaycast.IsValid();
}

// Finds or creates the entry. Adding one can move the others, so a reference must not be kept
// across a call with another id; Process asks anew for each item.
PointerEventData& EventSystem::Pointer(int pointerId) {
  for (PointerEventData& data : pointers) {
    if (data.pointerId == pointerId) {
      return data;
    }
  }
  PointerEventData fresh;
  fresh.pointerId = pointerId;
  pointers.push_back(std::move(fresh));
  return pointers.back();
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  // With no old target (none yet, or destroyed) or no new one, there is no shared ancestor to
  // keep, so the objects in the hovered list get their exit.
  if (newEnter == nullptr || oldEnter == nullptr) {
    for (Ref<GameObject>& hovered : data.hovered) {
      Execute<IPointerExitHandler>(hovered.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.hovered.clear();
    if (newEnter == nullptr) {
      data.pointerEnter.Reset();
      return;
    }
  }
  if (oldEnter == newEnter && oldEnter != nullptr) {
    return;
  }
  // The nearest object above the old target that also holds the new one stays entered.
  GameObject* commonRoot = nullptr;
  // From panel/list/row to panel/button the shared ancestor is panel: row and list get an exit,
  // button an enter, panel nothing.
  for (GameObject* node = oldEnter; node != nullptr && commonRoot == nullptr; node = node->Parent()) {
    if (newEnter == node || newEnter->IsChildOf(node)) {
      commonRoot = node;
    }
  }
  for (GameObject* node = oldEnter; node != nullptr && node != commonRoot; node = node->Parent()) {
    Execute<IPointerExitHandler>(node, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    std::erase_if(data.hovered, [node](const Ref<GameObject>& r) { return r.Get() == node || !r.IsAlive(); });
  }
  data.pointerEnter = newEnter;
  for (GameObject* node = newEnter; node != nullptr && node != commonRoot; node = node->Parent()) {
    Execute<IPointerEnterHandler>(node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.emplace_back(node);
  }
}

void EventSystem::PressColliders(Vector2 screenPosition) {
  // World objects are pressed apart from the UI: a graphic hit at the same point does not stop
  // this.
  Camera* camera = Camera::Main();
  if (camera == nullptr || BoxCollider::AllColliders().empty()) {
    return;
  }
  Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
  BoxCollider* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (BoxCollider* collider : BoxCollider::AllColliders()) {
    if (!collider->IsActiveAndEnabled()) {
      continue;
    }
    std::optional<float> distance = collider->Raycast(ray, camera->FarClipPlane());
    // Strictly nearer wins, so at equal distance the collider listed first keeps the press.
    if (distance && *distance < best) {
      best = *distance;
      nearest = collider;
    }
  }
  if (nearest == nullptr) {
    return;
  }
  GameObject* object = nearest->gameObject();
  Ref<GameObject> alive(object);
  for (IMouseDownHandler* handler : object->GetComponents<IMouseDownHandler>()) {
    auto* component = dynamic_cast<Component*>(handler);
    if (!alive || component == nullptr || !component->IsActiveAndEnabled()) {
      continue;
    }
    SafeInvoke("mouse-down handler", [handler] { handler->OnMouseDown(); });
  }
}

void EventSystem::HandleDown(PointerEventData& data) {
  if (data.pressed) {
    // A second down without an up (a lost release): finish the old press first.
    HandleUp(data);
  }
  // The flags and press position are set before OnPointerDown runs, since handlers receive this
  // data. The press and drag targets are known only afterwards.
  data.pressed = true;
  data.delta = {};
  data.dragging = false;
  data.eligibleForClick = true;
  data.pressPosition = data.position;
  data.pressTime = data.eventTime;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  GameObject* hit = data.CurrentRaycastObject();
  UpdateHover(data, hit);

  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Nobody took the down: the click handler becomes the pressed object, so that HandleUp can match
  // it.
  if (pressed == nullptr) {
    pressed = GetEventHandler<IPointerClickHandler>(hit);
  }
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // The drag target is fixed here and keeps getting the drag after the pointer has left it.
  data.pointerDrag = GetEventHandler<IDragHandler>(hit);
}

void EventSystem::HandleMove(PointerEventData& data) {
  UpdateHover(data, data.CurrentRaycastObject());
  GameObject* dragTarget = data.pointerDrag.Get();
  if (!data.pressed || dragTarget == nullptr) {
    return;
  }
  if (!data.dragging) {
    float threshold = data.useDragThreshold ? dragThreshold : 0.0f;
    // Squares are compared to spare a root, and the distance counts from the press point. With a
    // threshold of 10, a move by (6, 7) gives 85 and waits; (6, 8) gives 100 and starts the drag.
    if ((data.pressPosition - data.position).SqrMagnitude() < threshold * threshold) {
      return;
    }
    Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag taken by another object than the press ends the press: it gets its up, no click.
  if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != data.pointerDrag.Get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // Read again, as the handlers above may have destroyed the target. The move that begins a drag
  // is also its first OnDrag.
  if (GameObject* target = data.pointerDrag.Get()) {
    Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::HandleUp(PointerEventData& data) {
  if (!data.pressed) {
    UpdateHover(data, nullptr);
    return;
  }
  GameObject* hit = data.CurrentRaycastObject();
  if (GameObject* pressed = data.pointerPress.Get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  // A click needs the pressed object to be the nearest click handler at the release point. A drag
  // by itself does not cancel the click; HandleMove cancels it when the press and drag targets
  // differ.
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
  if (GameObject* pressed = data.pointerPress.Get();
      pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (GameObject* dragged = data.pointerDrag.Get(); dragged != nullptr && data.dragging) {
    Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Cleared after the calls, so the up, click and end-drag handlers still see the press.
  data.pressed = false;
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
  // The finger has left the screen.
  UpdateHover(data, nullptr);
}

void EventSystem::Process() {
  // These flags last one frame, so they are cleared even when no input came.
  Input::wentDown = false;
  Input::wentUp = false;
  if (queue.empty()) {
    return;
  }
  // Handlers may queue more input; that waits for the next frame.
  working.swap(queue);
  if (!enabled) {
    working.clear();
    return;
  }
  for (QueuedPointer& item : working) {
    // Placed in turn, not when queued: a companion down may depend on an owner down earlier in
    // this same batch.
    if (!Place(item)) {
      continue;
    }
    // Cast for each item, since the handlers of the one before may have moved, hidden or destroyed
    // what was hit.
    RaycastResult hit = Raycast(item.position);
    {
      PointerEventData& data = Pointer(item.pointerId);
      data.delta = item.position - data.position;
      data.position = item.position;
      data.pointerCurrentRaycast = hit;
      // A device time from the future (a clock hiccup) is taken as now.
      const double now = Time::UnscaledTime();
      // At now = 10.0 a time of 9.98 is kept, while 10.2 and a negative one both become 10.0.
      data.eventTime = (item.timestamp >= 0.0 && item.timestamp <= now) ? item.timestamp : now;
    }
    // Input follows the primary pointer and is updated before the handlers, so code that asks it
    // from a handler sees this event.
    if (item.pointerId == Input::PrimaryPointerId) {
      Input::position = item.position;
      if (item.action == PointerAction::Down) {
        Input::wentDown = true;
        Input::pressed = true;
      } else if (item.action == PointerAction::Up) {
        Input::wentUp = true;
        Input::pressed = false;
      }
    }
    // Handlers read the game clock as it stood when the finger acted, not at this frame.
    const GameClock::Instant touched(GameClock::AtRealTime(Pointer(item.pointerId).eventTime));
    switch (item.action) {
    case PointerAction::Down:
      HandleDown(Pointer(item.pointerId));
      PressColliders(item.position);
      break;
    case PointerAction::Move: HandleMove(Pointer(item.pointerId)); break;
    case PointerAction::Up: {
      PointerEventData& data = Pointer(item.pointerId);
      // With the last move at (10, 0) and the up at (14, 0), the delta of (4, 0) is sent as a move
      // first. This can even begin the drag, so a quick flick with no move between still gets
      // begin, drag and end.
      if (data.pressed && data.delta != Vector2{}) {
        // The release point counts as the last move of the drag.
        HandleMove(data);
      }
      HandleUp(Pointer(item.pointerId));
      std::erase_if(pointers, [&item](const PointerEventData& p) { return p.pointerId == item.pointerId; });
      break;
    }
    }
    // Counted after each item, so a handler sees the count as the previous item left it.
    Input::touchCount = static_cast<int>(
        std::count_if(pointers.begin(), pointers.end(), [](const PointerEventData& p) { return p.pressed; }));
  }
  // Must be empty before the next swap, or these items would land in the queue again.
  working.clear();
}

// Pointers are dropped without any up or exit calls.
void EventSystem::Reset() {
  queue.clear();
  working.clear();
  pointers.clear();
  dragThreshold = DefaultDragThreshold;
  enabled = true;
}

static const bool registered = StaticResets::Register("EventSystem", [] { EventSystem::Reset(); });

} // namespace engine
