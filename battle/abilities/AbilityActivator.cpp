/*
 * Turns an event that carries the ability mark into the use of one randomly picked ability. The
 * effect is applied to the host first, then the HUD popup and the marker effect are shown if their
 * views exist, and the press is counted last. The abilities are raw pointers that are not owned
 * here, so they must outlive this object.
 */
#include "battle/abilities/AbilityActivator.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/random/Random.h"

#include <utility>

namespace Marivel {

AbilityActivator::AbilityActivator(IAbilityHost& host, std::vector<const Ability*> abilities,
                                   IBattleUIManager* battleUI)
    : host(host), abilities(std::move(abilities)), battleUI(battleUI) {}

AbilityActivator::~AbilityActivator() { AbilityFXManager::Clear(); }

void AbilityActivator::CreateEffectPools() const {
  if (battleUI == nullptr) {
    return;
  }
  for (const Ability* ability : abilities) {
    if (ability != nullptr && !ability->GetEffect().empty()) {
      battleUI->CreateAbilityEffectsPool(*ability);
    }
  }
}

const Ability* AbilityActivator::CheckForAbilities(const EventModelPtr& eventModel, IEventView* eventView,
                                                   const std::string& playerId, ISeededRandom* botRandom) {
  if (!eventModel || !eventModel->Ability() || abilities.empty()) {
    return nullptr;
  }
  const int count = static_cast<int>(abilities.size());
  const int index = botRandom != nullptr ? botRandom->Next(0, count) : engine::Random::Range(0, count);
  // Null entries take part in the draw: with {A, null, B}, index 1 answers null, and no effect,
  // popup or press follows.
  if (index < 0 || index >= count || abilities[static_cast<std::size_t>(index)] == nullptr) {
    return nullptr;
  }
  const Ability* ability = abilities[static_cast<std::size_t>(index)];
  ability->Use(host, playerId);
  if (battleUI != nullptr) {
    battleUI->ShowAbilityPopup(*ability);
  }
  if (eventView != nullptr) {
    eventView->ShowAbilityEffect(ability->Name());
  }
  ++abilityMarkerPresses;
  return ability;
}

} // namespace Marivel
