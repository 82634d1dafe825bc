/*
 * Plays the part of clock and player by running engine frames, finding objects, queuing pointer
 * events and reading text back. The pointer calls queue an event and then run one frame, so its
 * effects can be checked as soon as they return. Click chains the pieces together: it finds the
 * object, works out its screen point, checks what lies on top there, then presses and releases.
 * Failed lookups are logged and answered with false or an empty text instead of stopping the run.
 */
#include "engine/testing/HeadlessDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <functional>

namespace engine {
namespace {

GameObject* FindByName(GameObject* node, std::string_view name, IncludeInactive include) {
  // An inactive node ends the search of its whole branch, since nothing below it can be active in
  // the hierarchy.
  if (include == IncludeInactive::No && !node->ActiveInHierarchy()) {
    return nullptr;
  }
  // The node is tested before its children, so a parent wins over a descendant of the same name.
  if (node->GetName() == name) {
    return node;
  }
  for (int i = 0; i < node->ChildCount(); ++i) {
    if (GameObject* found = FindByName(node->GetChild(i), name, include)) {
      return found;
    }
  }
  return nullptr;
}

} // namespace

void HeadlessDriver::Step(float seconds, float step) { Engine::Advance(seconds, step); }

void HeadlessDriver::Frames(int count, float step) {
  for (int i = 0; i < count; ++i) {
    Engine::Tick(step);
  }
}

GameObject* HeadlessDriver::Find(std::string_view nameOrPath, IncludeInactive include) {
  GameObject* found = nullptr;
  std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    SceneManager::ForEachLoadedRoot([&](GameObject* root) {
      // The callback cannot end the visit, so this test keeps the first match from being
      // overwritten by later roots.
      if (found == nullptr) {
        found = FindByName(root, nameOrPath, include);
      }
    });
    return found;
  }
  // "Canvas/Panel/OkButton" splits into root "Canvas" and remainder "Panel/OkButton"; only the
  // first slash matters here.
  std::string_view rootName = nameOrPath.substr(0, slash);
  std::string_view rest = nameOrPath.substr(slash + 1);
  SceneManager::ForEachLoadedRoot([&](GameObject* root) {
    // Roots may share a name: when one lacks the path, the next of that name is still tried.
    if (found != nullptr || root->GetName() != rootName) {
      return;
    }
    // A trailing slash, as in "Canvas/", leaves no remainder and means the root itself.
    GameObject* candidate = rest.empty() ? root : root->FindChild(rest);
    if (candidate != nullptr && (include == IncludeInactive::Yes || candidate->ActiveInHierarchy())) {
      found = candidate;
    }
  });
  return found;
}

Vector2 HeadlessDriver::ScreenPointOf(const GameObject& object) {
  // Canvases are refreshed before the rectangle is read, because changes made since the last frame
  // may affect where it lies.
  Canvas::RefreshAll();
  if (auto* rect = dynamic_cast<RectTransform*>(object.transform())) {
    return RectTransformUtility::ScreenPointOfCentre(*rect);
  }
  Camera* camera = Camera::Main();
  if (camera == nullptr) {
    Debug::LogWarning("HeadlessDriver: no main camera to place " + object.GetName() + " on screen");
    // Click does not tell this fallback from a real position and still presses there.
    return {};
  }
  Vector3 screen = camera->WorldToScreenPoint(object.transform()->Position());
  return {screen.x, screen.y};
}

bool HeadlessDriver::Click(GameObject* object) {
  if (object == nullptr) {
    Debug::LogError("HeadlessDriver: nothing to click");
    return false;
  }
  Vector2 point = ScreenPointOf(*object);
  // The raycast has to come before the frame runs, since handling the click may hide, move or
  // destroy the object. The answer therefore describes the moment of the press.
  GameObject* top = EventSystem::Raycast(point).gameObject.Get();
  // A hit on a child counts, so a button whose label lies over it is still on top.
  bool onTop = top != nullptr && (top == object || top->IsChildOf(object));
  if (!onTop) {
    Debug::LogWarning("HeadlessDriver: " + object->GetName() + " is covered by " +
                      (top != nullptr ? top->GetName() : std::string("nothing that takes pointers")));
  }
  // Both events are queued before the single frame, so the press and release are handled together,
  // unlike PointerDown followed by PointerUp, which takes two frames.
  EventSystem::QueuePointerDown(0, point);
  EventSystem::QueuePointerUp(0, point);
  Frames(1);
  return onTop;
}

bool HeadlessDriver::Click(std::string_view nameOrPath) {
  // Inactive objects are passed over, so an active object of the same name further on can still be
  // found.
  GameObject* object = Find(nameOrPath, IncludeInactive::No);
  if (object == nullptr) {
    Debug::LogError("HeadlessDriver: no active object '" + std::string(nameOrPath) + "' to click");
    return false;
  }
  return Click(object);
}

void HeadlessDriver::SendPointerPath(const std::vector<Vector2>& points, int pointerId) {
  if (points.empty()) {
    return;
  }
  // Three points take four frames: down, two moves, and up at the last point again. A single point
  // takes two, down and up in the same place.
  PointerDown(points.front(), pointerId);
  for (std::size_t i = 1; i < points.size(); ++i) {
    PointerMove(points[i], pointerId);
  }
  PointerUp(points.back(), pointerId);
}

void HeadlessDriver::PointerDown(Vector2 position, int pointerId) {
  EventSystem::QueuePointerDown(pointerId, position);
  Frames(1);
}

void HeadlessDriver::PointerMove(Vector2 position, int pointerId) {
  EventSystem::QueuePointerMove(pointerId, position);
  Frames(1);
}

void HeadlessDriver::PointerUp(Vector2 position, int pointerId) {
  EventSystem::QueuePointerUp(pointerId, position);
  Frames(1);
}

std::string HeadlessDriver::ReadLabel(const GameObject* object) {
  if (object == nullptr) {
    Debug::LogError("HeadlessDriver: no label to read");
    return {};
  }
  // The input field is asked first, because a Text found below it would otherwise answer in its
  // place.
  if (const auto* field = object->GetComponent<InputField>()) {
    return field->GetText();
  }
  if (const auto* label = object->GetComponentInChildren<Text>()) {
    return label->ShownText();
  }
  Debug::LogError("HeadlessDriver: " + object->GetName() + " shows no text");
  return {};
}

// A name that is not found arrives as null, which the other overload logs and answers with an
// empty text.
std::string HeadlessDriver::ReadLabel(std::string_view nameOrPath) { return ReadLabel(Find(nameOrPath)); }

} // namespace engine
