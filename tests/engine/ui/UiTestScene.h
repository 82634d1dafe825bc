/*
 * Builds the objects that the UI tests share. One helper makes a camera and another a canvas shown
 * through it; the rest hang rectangles, images and buttons below a parent, each built on the
 * simpler one before it. Tests usually start from the canvas scene and pass its root object as the
 * parent. A tick is still needed before the canvas has its size and position.
 */
#pragma once

// A small UI scene for tests: a UI camera looking down +z (orthographic, 10 units high) and a
// screen-space-camera canvas 20 units in front of it on a 1920 x 1080 screen, so one canvas unit
// is one pixel and canvas (0, 0) is screen (960, 540).

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace uitest {

// Plain pointers into the scene, with no ownership. The canvas and the root are components of the
// same object.
struct UiScene {
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* root = nullptr;
};

// Inline, as are the other helpers, so that several test files can include this header without
// duplicate definitions. The default tag keeps the camera from being picked as the main one.
inline engine::Camera* MakeCamera(const std::string& name, engine::CameraProjection projection,
                                  const char* tag = "Untagged") {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetTag(tag);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetProjection(projection);
  return camera;
}

inline UiScene MakeCameraCanvas(const std::string& name = "Canvas", engine::Camera* camera = nullptr,
                                int sortingOrder = 0) {
  UiScene scene;
  // A camera passed in is used as it is, which lets a test supply a perspective one.
  scene.camera = camera != nullptr ? camera : MakeCamera("UICamera", engine::CameraProjection::Orthographic);
  engine::GameObject* object = engine::GameObject::Create(name);
  scene.root = object->AddComponent<engine::RectTransform>();
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  // Equal to the test screen's size, so the scale factor is 1 until a test changes either of them.
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  scene.canvas = object->AddComponent<engine::Canvas>();
  scene.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  scene.canvas->SetPlaneDistance(20.0f);
  scene.canvas->SetWorldCamera(scene.camera);
  scene.canvas->SetSortingOrder(sortingOrder);
  return scene;
}

// The position is the offset of the new rectangle's pivot from its anchors. These stay at their
// defaults, so a test that wants a corner or an edge sets them afterwards.
inline engine::RectTransform* AddRect(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

inline engine::Image* AddImage(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size) {
  return AddRect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
}

inline engine::Button* AddButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size, int* clicks) {
  engine::Image* image = AddImage(parent, name, position, size);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // The listener keeps the pointer, so the counter has to outlive the button's last click. Null
  // means that the test does not count clicks.
  if (clicks != nullptr) {
    button->OnClick().AddListener([clicks] { ++*clicks; });
  }
  return button;
}

} // namespace uitest
