/*
 * Holds one process-wide set of battle callbacks, which Get hands out by reference and Set
 * replaces whole; a statics reset leaves it empty again.
 */
#include "hud/battle/BattleHudLinks.h"

#include "engine/core/StaticResets.h"

#include <utility>

namespace Marivel::GUI {
namespace {

BattleHudLinks::Links& Stored() {
  static BattleHudLinks::Links links;
  static const bool registered = engine::StaticResets::Register("BattleHudLinks", [] { links = {}; });
  (void)registered;
  return links;
}

} // namespace

BattleHudLinks::Links& BattleHudLinks::Get() { return Stored(); }

void BattleHudLinks::Set(Links links) { Stored() = std::move(links); }

} // namespace Marivel::GUI
