#pragma once

#include "battle/model/CharacterModel.h"
#include "battle/qte/EventModel.h"

#include <string>

namespace Marivel {

// The overridable steps of the battle manager on an event's road (the single-player battle's
// ability events and Showtime, the step after a pass). Each does nothing unless the battle fills
// it in. What the rules show on screen leaves them through IBattleFeedback, not through these.
class IBattleEventHooks {
public:
  virtual ~IBattleEventHooks() = default;

  virtual void TrySetAsAbilityEvent(EventModelPtr& /*eventModel*/) {}
  virtual void OnEventCreatedDuringShowtime(CharacterModel& /*model*/, const EventModelPtr& /*eventModel*/) {}
  virtual void PostEventFinished(CharacterModel& /*model*/, const std::string& /*playerId*/, bool /*missed*/) {}
};

} // namespace Marivel
