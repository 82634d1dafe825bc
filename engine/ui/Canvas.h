#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

#include <vector>

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class OverrideSorting { No, Yes };

// The root of a UI tree (or a nested canvas that sorts on its own). A root canvas drives its
// rectangle from the screen:
//   size delta  = screen size / scale factor (the screen in canvas units);
//   overlay     : world = screen pixels, centre at the screen's centre, scale = scale factor;
//   camera mode : a rectangle `planeDistance` in front of the world camera, facing it, with the
//                 uniform local scale that makes it fill the camera's view (`CanvasScale`).
// A camera-mode canvas without a camera behaves as an overlay. Drawing and hit order: overlay
// canvases above camera canvases, then sorting layer, then sorting order, then hierarchy.
class Canvas : public Component {
public:
  RenderMode GetRenderMode() const { return renderMode; }
  void SetRenderMode(RenderMode value);
  Camera* WorldCamera() const { return worldCamera.Get(); }
  void SetWorldCamera(Camera* value);
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value);
  int SortingLayer() const { return sortingLayer; }
  void SetSortingLayer(int value) { sortingLayer = value; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  bool OverridesSorting() const { return overrideSorting == OverrideSorting::Yes; }
  void SetOverrideSorting(OverrideSorting value) { overrideSorting = value; }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The canvas whose sorting values decide this canvas's order: itself when root or overriding,
  // otherwise the nearest such canvas above it.
  Canvas* SortingCanvas();
  // True when the canvas behaves as an overlay (also camera mode without a camera).
  bool IsOverlay() const;
  // Screen pixels per canvas unit (from a CanvasScaler on the object, else 1).
  float ScaleFactor() const;
  // The root canvas's local scale in x and y (world units per canvas unit in camera mode).
  Vector2 CanvasScale() const;

  // Drives the rectangle of a root canvas from the screen and its camera.
  void Refresh();
  static void RefreshAll();
  static const std::vector<Canvas*>& AllCanvases() { return canvases; }
  static void ResetRegistry() { canvases.clear(); }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingLayer = 0;
  int sortingOrder = 0;
  OverrideSorting overrideSorting = OverrideSorting::No;

  static inline std::vector<Canvas*> canvases{};
};

} // namespace engine
