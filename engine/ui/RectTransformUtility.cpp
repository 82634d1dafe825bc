/*
 * A screen point becomes a ray, the ray is cut with the rectangle's plane, the hit is moved into
 * local space, and the containment test checks it against the rectangle, each step calling the one
 * before. A ray that finds no point travels up as nullopt and ends as false in the containment
 * test. The opposite direction projects a world point through the camera and drops the depth. No
 * state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  // With no camera, the pixel itself serves as the world x and y, and the ray starts at z = -1000.
  Ray ray = camera != nullptr ? camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f})
                              : Ray{Vector3{screenPoint.x, screenPoint.y, -1000.0f}, Vector3::Forward()};
  Vector3 normal = rect.Forward();
  float facing = Vector3::Dot(ray.direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::fabs(facing) < 1e-6f) {
    return std::nullopt;
  }
  // Dividing by the facing stretches the perpendicular gap to the length along the ray: a gap of
  // 10 at a facing of 0.5 gives 20.
  float distance = Vector3::Dot(rect.Position() - ray.origin, normal) / facing;
  return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) {
    return std::nullopt;
  }
  Vector3 local = rect.InverseTransformPoint(*world);
  return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  return local.has_value() && rect.GetRect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera == nullptr) {
    return {world.x, world.y};
  }
  Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

Vector2 RectTransformUtility::ScreenPointOfCentre(const RectTransform& rect) {
  const Vector2 centre = rect.GetRect().Center();
  const Vector3 world = rect.TransformPoint({centre.x, centre.y, 0.0f});
  // Stays null when there is no canvas above, so world units are then taken as pixels.
  const Camera* camera = nullptr;
  if (Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>()) {
    Canvas* root = canvas->RootCanvas();
    camera = root->IsOverlay() ? nullptr : root->WorldCamera();
  }
  return WorldToScreenPoint(camera, world);
}

} // namespace engine
