/*
 * Computes a heal amount from level and rarity and applies it in one step, with no timer to undo
 * it. Level 3 with rarity 2 heals (20 + 10) * 3 + 100 = 190.
 */
#include "battle/abilities/HealAbility.h"

#include "battle/abilities/IAbilityHost.h"
#include "battle/hp/DanceHPManager.h"
#include "engine/core/Debug.h"

namespace Marivel {

// Unlike the timed kinds, the heal writes no log line when it is initialised.
void HealAbility::OnInit() { hpAmount = (rarity * 10 + 10) * level + 100; }

std::string HealAbility::ToString() const { return Ability::ToString() + " HPAmount: " + std::to_string(hpAmount); }

std::string HealAbility::InfoText() const { return FormatInfo({hpAmount, level}); }

std::vector<Localization::FormatArgument> HealAbility::GetDescriptionArguments() const { return {hpAmount}; }

std::unique_ptr<ICharacterAbility> HealAbility::Clone() const { return std::make_unique<HealAbility>(*this); }

} // namespace Marivel

namespace Marivel {

void HealAbility::Use(IAbilityHost& host, const std::string& playerId) const {
  BattleStatsInfo* stats = host.UseHeal(playerId);
  DanceHPManager* hp = host.HPManager();
  // Either pointer may be null, and both are needed, so the heal is dropped with a warning.
  if (stats == nullptr || hp == nullptr) {
    engine::Debug::LogWarning("HealAbility: no dance HP to heal for player " + playerId);
    return;
  }
  hp->Heal(*stats, hpAmount);
  // Comes after Heal so that the view is refreshed from the changed statistics.
  hp->UpdateView(*stats);
}

} // namespace Marivel
