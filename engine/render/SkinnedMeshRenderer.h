#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// The drawn skin of an animated body. Whoever draws it says each frame whether it was on screen;
// a body off screen stops taking new poses unless it is told to update off screen too. Its bounds
// are the box round its bones in world space, kept by the body as it poses.
class SkinnedMeshRenderer : public Component {
public:
  bool UpdateWhenOffscreen() const { return updateWhenOffscreen; }
  void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen = value; }

  // On screen in the last frame drawn (true until a drawer says otherwise: headless, nothing culls).
  bool IsVisible() const { return visible; }
  void SetVisible(bool value) { visible = value; }
  // Whether the body should take its pose this frame.
  bool ShouldUpdate() const { return visible || updateWhenOffscreen; }

  Vector3 BoundsMin() const { return boundsMin; }
  Vector3 BoundsMax() const { return boundsMax; }
  void SetBounds(Vector3 min, Vector3 max) {
    boundsMin = min;
    boundsMax = max;
  }

private:
  bool updateWhenOffscreen = false;
  bool visible = true;
  Vector3 boundsMin{};
  Vector3 boundsMax{};
};

} // namespace engine
