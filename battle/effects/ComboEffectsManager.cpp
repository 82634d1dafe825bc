/*
 * Keeps weak references to the effect holders and finds them by level index. Holders register
 * themselves from their Init, and one whose index is taken is folded into the holder already
 * there. References to destroyed holders stay in the list until the next registration, so the
 * lookups, the count and the stop loop skip them.
 */
#include "battle/effects/ComboEffectsManager.h"

#include "engine/core/Debug.h"
#include "foundation/tables/EventComboRecord.h"
#include "foundation/tables/TDB.h"

#include <algorithm>
#include <string>

namespace Marivel {

void ComboEffectsManager::RegisterEffectHolder(EffectHolder& holder) {
  // Holders of an unloaded stage scene are gone; a reloaded stage registers fresh ones.
  DropGoneHolders();
  if (EffectHolder* registered = GetEffectHolder(holder.LevelIndex())) {
    // Merge destroys the incoming holder's object, so the caller must not go on using it. A holder
    // registered twice finds itself here, and Merge then does nothing.
    registered->Merge(holder);
    return;
  }
  effectHolders.emplace_back(&holder);
}

EffectHolder* ComboEffectsManager::GetEffectHolder(int index) const {
  for (const auto& holder : effectHolders) {
    if (holder && holder->LevelIndex() == index) {
      return holder.Get();
    }
  }
  return nullptr;
}

int ComboEffectsManager::EffectHoldersCount() const {
  return static_cast<int>(std::count_if(effectHolders.begin(), effectHolders.end(),
                                        [](const engine::Ref<EffectHolder>& holder) { return holder.IsAlive(); }));
}

void ComboEffectsManager::PlayDefault() const {
  using Data::TableDatabase::Records::EventComboRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<EventComboRecord>();
  if (table == nullptr) {
    return;
  }
  const EventComboRecord* resting = nullptr;
  for (const auto& row : table->Records()) {
    // The loop runs on after a match, so a later row at level 0 replaces an earlier one.
    if (row != nullptr && row->ComboLevel() == 0) {
      resting = row.get();
    }
  }
  if (resting == nullptr) {
    return;
  }
  // The holder's level index is matched with the row's ParticlesIndex, not with its ComboLevel.
  if (EffectHolder* holder = GetEffectHolder(resting->ParticlesIndex())) {
    holder->Play();
  } else {
    engine::Debug::LogWarning("[ComboEffectsManager] No effect holder for the resting step " +
                              std::to_string(resting->ParticlesIndex()));
  }
}

void ComboEffectsManager::StopAllEffects() const {
  for (const auto& holder : effectHolders) {
    if (holder) {
      holder->Stop();
    }
  }
}

void ComboEffectsManager::DropGoneHolders() {
  effectHolders.erase(std::remove_if(effectHolders.begin(), effectHolders.end(),
                                     [](const engine::Ref<EffectHolder>& holder) { return !holder.IsAlive(); }),
                      effectHolders.end());
}

} // namespace Marivel
