#pragma once

#include "battle/hp/HPLevelSettings.h"
#include "battle/hp/HPSettings.h"
#include "battle/rating/IBattleFeedback.h"
#include "battle/stats/BattleStatsInfo.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/tables/EventRating.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Marivel {

// Applies damage, healing and resets to the players' dance HP (kept in their BattleStatsInfo)
// and keeps the HP bar up to date. One per battle scene; it does nothing while disabled
// (tutorial mode, multiplayer).
class DanceHPManager : public Common::Container::IContainerItem {
public:
  // Takes the HUD from the registry and the local player's level from the registered
  // ApplicationManager's account.
  explicit DanceHPManager(HPSettings hpSettings);
  // The same for a known level and feedback (the HUD; may be null).
  DanceHPManager(HPSettings hpSettings, int playerLevel, std::shared_ptr<IBattleFeedback> feedback);

  std::type_index ItemType() const override { return typeid(DanceHPManager); }
  void Dispose() override {}

  const HPSettings& Settings() const { return hpSettings; }
  // Chosen once at construction; null when no entry covers the player's level (then the HP
  // rules are off: nothing is reset or damaged).
  const HPLevelSettings* CurrentLevelSettings() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  // Takes the rating's damage, keeping 0..MaxDanceHP; raises OnHPDepletedEvent when the HP is 0
  // afterwards (again on every later rating while it stays 0).
  void UpdateHP(BattleStatsInfo& stat, EventRating rating);
  void Heal(BattleStatsInfo& stat, int amount);
  // Full HP of the current settings.
  void ResetHP(BattleStatsInfo& stat);
  void UpdateView(BattleStatsInfo& stat);

  // The player id whose HP reached 0.
  Common::Event<std::string> OnHPDepletedEvent;

private:
  HPSettings hpSettings;
  std::optional<HPLevelSettings> currentLevelSettings;
  std::weak_ptr<IBattleFeedback> feedback;
  bool enabled = false;
};

} // namespace Marivel
