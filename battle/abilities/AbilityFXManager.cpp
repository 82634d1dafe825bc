/*
 * Borrows an effect instance from the HUD, plays it at a position and schedules its return for
 * when its duration has passed. One static state keeps a weak link to the HUD and the list of
 * pending returns. Each entry shares a done flag with its timer callback, and finished entries
 * stay listed until the next effect is shown. Clear cancels the remaining timers and forgets the
 * HUD.
 */
#include "battle/abilities/AbilityFXManager.h"

#include "battle/abilities/AbilityFX.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "foundation/container/ContainerManager.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Marivel {

namespace {

// One instance on screen: the timer that gives it back, and whether that has happened.
struct PendingReturn {
  platform::rx::DisposablePtr timer;
  // Shared with the timer callback, so the flag stays valid there even after this entry has been
  // erased or moved.
  std::shared_ptr<bool> done;
};

struct FXState {
  // Held weakly: the manager must not keep a HUD of an ended battle alive.
  std::weak_ptr<IBattleUIManager> battleUI;
  std::vector<PendingReturn> returns;
};

FXState& State() {
  static FXState state;
  return state;
}

const bool registered = engine::StaticResets::Register("AbilityFXManager", [] { AbilityFXManager::Clear(); });

std::shared_ptr<IBattleUIManager> BattleUI() {
  FXState& state = State();
  // The lock fails once the HUD is gone or after Clear, and the container is then asked again.
  auto cached = state.battleUI.lock();
  if (!cached) {
    cached = Common::Container::ContainerManager::Get<IBattleUIManager>();
    state.battleUI = cached;
  }
  return cached;
}

} // namespace

void AbilityFXManager::ShowAbilityEffect(const std::string& abilityName, const engine::Vector3& position) {
  auto battleUI = BattleUI();
  if (!battleUI) {
    return;
  }
  engine::GameObject* item = battleUI->GetAbilityFX(abilityName);
  if (item == nullptr) {
    return;
  }
  auto* fx = item->GetComponent<AbilityFX>();
  if (fx == nullptr) {
    engine::Debug::LogError("AbilityFXManager: the effect of '" + abilityName + "' has no AbilityFX; it is not shown");
    // Handed back at once, since no timer is scheduled on this path to return it later.
    battleUI->PutAbilityFXBack(abilityName, item);
    return;
  }
  fx->PlayEffect(position);
  FXState& state = State();
  // Sweeping here means the timer callback only sets its flag and does not erase the entry that
  // owns its timer.
  std::erase_if(state.returns, [](const PendingReturn& entry) { return *entry.done; });
  auto done = std::make_shared<bool>(false);
  std::weak_ptr<IBattleUIManager> owner = battleUI;
  engine::Ref<engine::GameObject> instance(item);
  auto timer = platform::rx::MainThreadScheduler::Schedule(
      fx->GetDuration(),
      [owner, instance, abilityName, done] {
        *done = true;
        // The HUD or the instance may have gone meanwhile.
        auto hud = owner.lock();
        if (hud && instance) {
          hud->PutAbilityFXBack(abilityName, instance.Get());
        }
      },
      platform::rx::TimeKind::Scaled);
  state.returns.push_back(PendingReturn{std::move(timer), std::move(done)});
}

int AbilityFXManager::PlayingCount() {
  const auto& returns = State().returns;
  // Counts unset flags, not entries: with three entries of which two are done, the answer is 1.
  return static_cast<int>(
      std::count_if(returns.begin(), returns.end(), [](const PendingReturn& entry) { return !*entry.done; }));
}

void AbilityFXManager::Clear() {
  FXState& state = State();
  for (auto& entry : state.returns) {
    *entry.done = true;
    if (entry.timer) {
      entry.timer->Dispose();
    }
  }
  state.returns.clear();
  state.battleUI.reset();
}

} // namespace Marivel
