#pragma once

#include "battle/effects/EffectHolder.h"
#include "engine/core/Object.h"
#include "foundation/container/IContainerItem.h"

#include <vector>

namespace Marivel {

// The combo effect steps of the running battle, at most one holder per level index. The HUD's
// combo counter plays them; the battle tear-down removes the manager. It does not own the
// holders: they belong to their scenes.
class ComboEffectsManager : public Common::Container::IContainerItem {
public:
  // A holder whose level index is taken merges into the registered one.
  void RegisterEffectHolder(EffectHolder& holder);
  // The first registered holder with that level index; null when none.
  EffectHolder* GetEffectHolder(int index) const;
  int EffectHoldersCount() const;
  // Plays the resting step: the one named by the last combo row that starts at level 0.
  void PlayDefault() const;
  void StopAllEffects() const;

  std::type_index ItemType() const override { return typeid(ComboEffectsManager); }
  void Dispose() override {}

private:
  void DropGoneHolders();

  std::vector<engine::Ref<EffectHolder>> effectHolders;
};

} // namespace Marivel
