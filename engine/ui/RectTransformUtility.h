#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rectangles. `camera` is the canvas's camera; nullptr
// means an overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
  // Where the pointer's ray meets the rectangle's plane, in world space; nullopt when the ray runs
  // along the plane.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  // The same point in the rectangle's local space (origin at the pivot).
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  // The screen point of the rectangle's centre, through the camera of its root canvas (the
  // canvases' layout must be up to date).
  static Vector2 ScreenPointOfCentre(const RectTransform& rect);
};

} // namespace engine
