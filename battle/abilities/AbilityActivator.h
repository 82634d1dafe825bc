#pragma once

#include "battle/abilities/Ability.h"
#include "battle/abilities/IAbilityHost.h"
#include "battle/dispatch/IEventView.h"
#include "battle/model/ISeededRandom.h"
#include "battle/qte/EventModel.h"
#include "battle/services/IBattleUIManager.h"

#include <string>
#include <vector>

namespace Marivel {

// The activation step of an ability marker: the battle manager holds one, made with the
// abilities of the local player's current dancers in order, and calls CheckForAbilities for every pass
// rated Good or better outside tutorial mode.
class AbilityActivator {
public:
  // `abilities` may hold nulls (a dancer without an ability); `battleUI` may be null (no HUD).
  AbilityActivator(IAbilityHost& host, std::vector<const Ability*> abilities, IBattleUIManager* battleUI);
  // Effects still on screen end with the battle (AbilityFXManager::Clear).
  ~AbilityActivator();
  AbilityActivator(const AbilityActivator&) = delete;
  AbilityActivator& operator=(const AbilityActivator&) = delete;

  // Asks the HUD for an effect pool for every ability that has an effect template.
  void CreateEffectPools() const;

  // Nothing unless the event carries the ability mark. Picks one ability at random (a bot draws
  // with its seeded generator `botRandom`, everyone else with the engine's random), uses it on
  // the host for `playerId`, shows the HUD's ability popup and the marker's ability effect and
  // counts the press. Answers the ability used, or null.
  const Ability* CheckForAbilities(const EventModelPtr& eventModel, IEventView* eventView, const std::string& playerId,
                                   ISeededRandom* botRandom);

  const std::vector<const Ability*>& Abilities() const { return abilities; }
  // Ability activations in this battle (the dance-ended analytics event sends it).
  int AbilityMarkerPresses() const { return abilityMarkerPresses; }

private:
  IAbilityHost& host;
  std::vector<const Ability*> abilities;
  IBattleUIManager* battleUI = nullptr;
  int abilityMarkerPresses = 0;
};

} // namespace Marivel
