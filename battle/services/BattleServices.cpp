/*
 * Keeps one set of hooks in a function-local static and wraps some of them in lookups that test
 * the hook before calling it. The level-up dialog hooks have no wrapper, so whoever calls them
 * through Get must check for an empty function first.
 */
#include "battle/services/BattleServices.h"

#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {
BattleServices::Hooks& Storage() {
  static BattleServices::Hooks hooks;
  // The reset is registered on first use and empties the hooks in place, so references from Get
  // stay valid but see empty hooks afterwards.
  static const bool registered = engine::StaticResets::Register("BattleServices", [] { hooks = {}; });
  (void)registered;
  return hooks;
}
} // namespace

BattleServices::Hooks& BattleServices::Get() { return Storage(); }

void BattleServices::Set(Hooks hooks) { Storage() = std::move(hooks); }

std::shared_ptr<ICharacterController> BattleServices::CreateCharacterController(const std::shared_ptr<BasePlayer>& player,
                                                                               engine::GameObject* parent,
                                                                               QTEType qteType) {
  const auto& hook = Storage().CreateCharacterController;
  return hook ? hook(player, parent, qteType) : nullptr;
}

std::shared_ptr<ICameraManager> BattleServices::CreateCameraManager(const CameraManagerInfo& info) {
  const auto& hook = Storage().CreateCameraManager;
  return hook ? hook(info) : nullptr;
}

std::shared_ptr<IBattleBackend> BattleServices::Backend() {
  const auto& hook = Storage().Backend;
  return hook ? hook() : nullptr;
}

std::shared_ptr<IAccountRefresh> BattleServices::AccountRefresh() {
  const auto& hook = Storage().AccountRefresh;
  return hook ? hook() : nullptr;
}

ITutorialSteps* BattleServices::TutorialSteps() {
  const auto& hook = Storage().TutorialSteps;
  return hook ? hook() : nullptr;
}

bool BattleServices::OpenMarketPopup(std::function<void()> onBackButton) {
  const auto& hook = Storage().OpenMarketPopup;
  // Without a hook the answer is false and onBackButton is dropped without being run, so the
  // caller must not wait for it.
  return hook ? hook(std::move(onBackButton)) : false;
}

} // namespace Marivel
