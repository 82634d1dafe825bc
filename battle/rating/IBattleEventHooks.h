#pragma once

#include "battle/dispatch/IEventView.h"
#include "battle/model/CharacterModel.h"
#include "battle/model/IBattlePlayer.h"
#include "battle/qte/EventModel.h"
#include "battle/stats/BattleStatsInfo.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/tables/SoundLabel.h"

#include <string>

namespace Marivel {

// The steps of an event's road that belong to the battle manager's overridable steps, the HUD,
// dance HP, abilities, sound and the tutorial. Each does nothing unless the battle fills it in.
class IBattleEventHooks {
public:
  virtual ~IBattleEventHooks() = default;

  virtual void TrySetAsAbilityEvent(EventModelPtr& /*eventModel*/) {}
  virtual void OnEventCreatedDuringShowtime(CharacterModel& /*model*/, const EventModelPtr& /*eventModel*/) {}
  virtual void ShowBreakAnnouncement(int /*count*/) {}
  // A pooled marker view of that type, or null when the HUD has no pool for it.
  virtual IEventView* GetEventView(EventTypes /*eventType*/) { return nullptr; }
  virtual void PutEventViewBack(EventTypes /*eventType*/, IEventView* /*view*/) {}
  virtual void CheckForAbilities(const EventModelPtr& /*eventModel*/, IEventView* /*view*/, const IBattlePlayer& /*player*/) {}
  virtual void UpdateHP(BattleStatsInfo& /*stats*/, EventRating /*rating*/) {}
  virtual void UpdateHPView(BattleStatsInfo& /*stats*/) {}
  virtual void UpdateQTESlots(int /*comboLevel*/) {}
  virtual void PlaySound(SoundLabel /*label*/) {}
  virtual void ShowScoreView(BattleStatsInfo& /*stats*/) {}
  virtual void HandleEventTutorialEvent(float /*points*/, EventRating /*rating*/) {}
  virtual void PostEventFinished(CharacterModel& /*model*/, const std::string& /*playerId*/, bool /*missed*/) {}
};

} // namespace Marivel
