#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/container/IContainerItem.h"

namespace Marivel {

// The plane that darkens the stage during Showtime; its animator has the clip "FadeOut". The game
// scene registers it; the registry holds it without owning it.
class BlackPlane : public engine::Component, public Common::Container::IContainerItem {
public:
  // Replaces an earlier registration.
  void Register();
  engine::Animator* GetAnimator() const { return gameObject()->GetComponent<engine::Animator>(); }

  std::type_index ItemType() const override { return typeid(BlackPlane); }
  void Dispose() override {}

protected:
  void OnDestroy() override;
};

} // namespace Marivel
