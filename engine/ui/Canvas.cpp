/*
 * Fits root canvases to the screen or to their camera and answers which canvas governs another.
 * Changing the mode, camera or plane distance refreshes the rectangle at once, as does enabling;
 * RefreshAll repeats it for the enabled canvases. Those sit in a static list of raw pointers that
 * enabling and disabling keep up to date.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {

void Canvas::SetRenderMode(RenderMode value) {
  renderMode = value;
  Refresh();
}

void Canvas::SetWorldCamera(Camera* value) {
  worldCamera = value;
  Refresh();
}

void Canvas::SetPlaneDistance(float value) {
  planeDistance = value;
  Refresh();
}

bool Canvas::IsRootCanvas() const {
  GameObject* parent = gameObject()->Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// Keeps overwriting the result on the way up, so the topmost canvas wins, not the nearest.
Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (GameObject* node = gameObject()->Parent(); node != nullptr; node = node->Parent()) {
    if (auto* canvas = node->GetComponent<Canvas>()) {
      root = canvas;
    }
  }
  return root;
}

Canvas* Canvas::SortingCanvas() {
  // Starts at the canvas's own object, so a root or overriding canvas finds itself first.
  for (GameObject* node = gameObject(); node != nullptr; node = node->Parent()) {
    if (auto* canvas = node->GetComponent<Canvas>()) {
      if (canvas->OverridesSorting() || canvas->IsRootCanvas()) {
        return canvas;
      }
    }
  }
  return this;
}

bool Canvas::IsOverlay() const {
  return renderMode == RenderMode::ScreenSpaceOverlay ||
         (renderMode == RenderMode::ScreenSpaceCamera && worldCamera.Get() == nullptr);
}

float Canvas::ScaleFactor() const {
  const auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  return scaler != nullptr ? scaler->ComputeScaleFactor(Screen::Size()) : 1.0f;
}

Vector2 Canvas::CanvasScale() const {
  const Canvas* root = this;
  for (GameObject* node = gameObject()->Parent(); node != nullptr; node = node->Parent()) {
    if (auto* canvas = node->GetComponent<Canvas>()) {
      root = canvas;
    }
  }
  Vector3 scale = root->transform()->LocalScale();
  return {scale.x, scale.y};
}

void Canvas::Refresh() {
  // World-space and nested canvases keep the rectangle they were given.
  if (gameObject() == nullptr || renderMode == RenderMode::WorldSpace || !IsRootCanvas()) {
    return;
  }
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (rect == nullptr) {
    return;
  }
  float factor = ScaleFactor();
  Vector2 screen = Screen::Size();
  // A 1920x1080 screen with factor 1.5 gives 1280x720 units. The overlay branch then scales by 1.5
  // and centres at (960, 540), covering the screen's pixels exactly.
  Vector2 units = screen / factor;
  // Anchors come before the size: with both at zero the size delta is the full size, independent
  // of any parent rectangle.
  if (rect->AnchorMin() != Vector2::Zero() || rect->AnchorMax() != Vector2::Zero()) {
    rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
  }
  if (rect->Pivot() != Vector2{0.5f, 0.5f}) {
    rect->SetPivot({0.5f, 0.5f});
  }
  if (rect->SizeDelta() != units) {
    rect->SetSizeDelta(units);
  }
  Camera* camera = worldCamera.Get();
  if (IsOverlay() || camera == nullptr) {
    rect->SetRotation(Quaternion::Identity());
    rect->SetLocalScale({factor, factor, factor});
    rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    return;
  }
  const Transform* eye = camera->transform();
  // Matches heights at the plane: a visible height of 10 over 720 units gives about 0.0139 world
  // units per canvas unit. The same scale serves the width, so the canvas keeps its proportions.
  float scale = camera->VisibleHeightAt(planeDistance) / units.y;
  rect->SetRotation(eye->Rotation());
  rect->SetLocalScale({scale, scale, scale});
  rect->SetPosition(eye->Position() + eye->Forward() * planeDistance);
}

void Canvas::RefreshAll() {
  for (Canvas* canvas : canvases) {
    canvas->Refresh();
  }
}

void Canvas::Awake() { UISystem::EnsureInstalled(); }

void Canvas::OnEnable() {
  // The search keeps a canvas from being listed, and so refreshed, twice.
  if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) {
    canvases.push_back(this);
  }
  Refresh();
}

// The list does not own its canvases, so one must leave it before it is destroyed or RefreshAll
// would follow a dangling pointer.
void Canvas::OnDisable() { std::erase(canvases, this); }

static const bool registered = StaticResets::Register("Canvas", [] { Canvas::ResetRegistry(); });

} // namespace engine
