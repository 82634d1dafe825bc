/*
 * Looks up the skinned mesh renderer on its own object once, then checks its setting every frame
 * and does nothing when there is no renderer.
 */
#include "dancers/views/RendererChecker.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Marivel::Dancers {

void RendererChecker::Awake() { skinnedMeshRenderer = gameObject()->GetComponent<engine::SkinnedMeshRenderer>(); }

void RendererChecker::Update() {
  engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.Get();
  if (renderer != nullptr && !renderer->UpdateWhenOffscreen()) {
    renderer->SetUpdateWhenOffscreen(true);
  }
}

} // namespace Marivel::Dancers
