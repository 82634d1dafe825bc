/*
 * Converts points between world space, viewport fractions and screen pixels, and keeps the list of
 * enabled cameras that Main searches. Viewport space is the hub: screen conversions only scale by
 * the pixel size, and world conversions scale by the visible height and width at the point's
 * depth. Both directions take those sizes from VisibleHeightAt and Aspect, so they must stay in
 * step to remain inverses.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float DegreesToRadians = 0.017453292519943295f;
}

Camera* Camera::Main() {
  // With several tagged cameras the one enabled earliest wins; disabling and enabling a camera
  // again moves it to the back.
  for (Camera* camera : cameras) {
    if (camera->gameObject()->CompareTag(MainCameraTag)) {
      return camera;
    }
  }
  return nullptr;
}

void Camera::OnEnable() {
  // A second entry for the same camera would make it appear twice in AllCameras.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
    cameras.push_back(this);
  }
}

void Camera::OnDisable() { std::erase(cameras, this); }

float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(PixelHeight(), 1));
}
int Camera::PixelWidth() const {
  // Width and height both test the texture's height, so the two sides come from the same source. A
  // texture of height 0 falls back to the screen.
  return targetTexture != nullptr && targetTexture->Height() > 0 ? targetTexture->Width() : Screen::Width();
}
int Camera::PixelHeight() const {
  return targetTexture != nullptr && targetTexture->Height() > 0 ? targetTexture->Height() : Screen::Height();
}

float Camera::VisibleHeightAt(float distance) const {
  if (Orthographic()) {
    return orthographicSize * 2.0f;
  }
  // Half the angle spans half the height: 60 degrees at distance 10 gives 2 * 10 * tan(30°), about
  // 11.55. A negative distance gives a negative height.
  return 2.0f * distance * std::tan(fieldOfView * 0.5f * DegreesToRadians);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = transform();
  // Position is removed before rotation, which leaves the point in camera axes with z as its
  // depth; the transform's scale plays no part.
  Vector3 p = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
  float height = VisibleHeightAt(p.z);
  // A perspective view has no height at the camera's own depth, so the division below would fail;
  // the centre is returned instead.
  if (std::fabs(height) < 1e-8f) {
    return {0.5f, 0.5f, p.z};
  }
  float width = height * Aspect();
  // With orthographic size 5 the height is 10, so a point 2.5 above the axis lands at y = 0.75.
  // Behind a perspective camera the height is negative and x and y come out mirrored, so callers
  // need to check the sign of z.
  return {p.x / width + 0.5f, p.y / height + 0.5f, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float height = VisibleHeightAt(viewport.z);
  float width = height * Aspect();
  Vector3 p{(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, viewport.z};
  const Transform* t = transform();
  return t->Position() + t->Rotation() * p;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform* t = transform();
  if (Orthographic()) {
    // Orthographic rays are parallel: the viewport point moves only the origin.
    return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), t->Forward()};
  }
  // Any positive depth would give the same direction, since the line runs through the camera's
  // position. The ray itself starts on the near plane, so distances along it count from there.
  Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
  Vector3 direction = (farPoint - t->Position()).Normalized();
  return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), direction};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

static const bool registered = StaticResets::Register("Camera", [] { Camera::ResetRegistry(); });

} // namespace engine
