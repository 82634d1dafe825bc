/*
 * Keeps one process-wide set of hooks that Set replaces whole, Get hands out by mutable reference,
 * and a registered static reset returns to its defaults.
 */
#include "battle/manager/BattleDialogs.h"

#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {
BattleDialogs::Hooks& Storage() {
  static BattleDialogs::Hooks hooks;
  static const bool registered = engine::StaticResets::Register("BattleDialogs", [] { hooks = {}; });
  (void)registered;
  return hooks;
}
} // namespace

BattleDialogs::Hooks& BattleDialogs::Get() { return Storage(); }

void BattleDialogs::Set(Hooks hooks) { Storage() = std::move(hooks); }

} // namespace Marivel
