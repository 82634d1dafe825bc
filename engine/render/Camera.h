#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <utility>
#include <vector>

namespace engine {

enum class CameraProjection { Perspective, Orthographic };

// A view into the world: enough projection maths for screen, viewport and world conversions.
// The camera looks along its forward axis (+z), up is +y; screen pixels count from the lower-left
// corner of the screen, viewport coordinates run 0..1 over it, and the z of a screen or viewport
// point is the distance in front of the camera.
class Camera : public Component {
public:
  static constexpr const char* MainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* Main();
  // Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& AllCameras() { return cameras; }

  CameraProjection Projection() const { return projection; }
  void SetProjection(CameraProjection value) { projection = value; }
  bool Orthographic() const { return projection == CameraProjection::Orthographic; }
  // Half the visible world height of an orthographic camera.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  // Vertical field of view in degrees of a perspective camera.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value) { fieldOfView = value; }
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float value) { nearClipPlane = value; }
  float FarClipPlane() const { return farClipPlane; }
  void SetFarClipPlane(float value) { farClipPlane = value; }
  float Depth() const { return depth; }
  void SetDepth(float value) { depth = value; }
  // Layers the camera draws: bit n stands for layer n.
  int CullingMask() const { return cullingMask; }
  void SetCullingMask(int value) { cullingMask = value; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
  // With a target texture the camera draws into it instead of the screen (nothing while the
  // texture is released), and its pixel size and aspect are the texture's.
  const RenderTexturePtr& TargetTexture() const { return targetTexture; }
  void SetTargetTexture(RenderTexturePtr value) { targetTexture = std::move(value); }

  float Aspect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // Visible world height at `distance` in front of the camera.
  float VisibleHeightAt(float distance) const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  static void ResetRegistry() { cameras.clear(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  CameraProjection projection = CameraProjection::Perspective;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;
  RenderTexturePtr targetTexture;

  static inline std::vector<Camera*> cameras{};
};

} // namespace engine
