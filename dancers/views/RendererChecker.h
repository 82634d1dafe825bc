#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Marivel::Dancers {

// Keeps the body on its object animating while it is off screen: whenever the renderer's
// update-when-off-screen option is off, it is switched back on.
class RendererChecker : public engine::Component {
protected:
  void Awake() override;
  void Update() override;

private:
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
};

} // namespace Marivel::Dancers
