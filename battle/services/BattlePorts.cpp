/*
 * Keeps the battle's ports in one function-local static that Get, Set and the fallback lookups
 * share.
 */
#include "battle/services/BattlePorts.h"

#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {
BattlePorts& Storage() {
  static BattlePorts ports;
  // Being static, this registers the reset once, on first use.
  static const bool registered = engine::StaticResets::Register("BattlePorts", [] { ports = {}; });
  (void)registered;
  return ports;
}
} // namespace

BattlePorts& BattlePorts::Get() { return Storage(); }

void BattlePorts::Set(BattlePorts ports) { Storage() = std::move(ports); }

IBattleMenus& BattlePorts::MenusOrNone() {
  // Shared by all callers while the port is empty, and untouched by the reset.
  static IBattleMenus none;
  return Storage().Menus != nullptr ? *Storage().Menus : none;
}

IBattleTutorials& BattlePorts::TutorialsOrNone() {
  static IBattleTutorials none;
  return Storage().Tutorials != nullptr ? *Storage().Tutorials : none;
}

} // namespace Marivel
