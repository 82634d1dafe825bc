#pragma once

#include "battle/model/CharacterModel.h"
#include "battle/qte/EventModel.h"

#include <memory>

namespace Marivel {

class EventController;

// What the battle rules use of one dancer's dance controller (player or bot). The dancers layer
// implements it.
class ICharacterController {
public:
  virtual ~ICharacterController() = default;

  virtual CharacterModel& Model() = 0;
  // The local player's controller ignores it; a bot rolls a rating and finishes the event.
  virtual void ReceiveEvent(const std::shared_ptr<EventController>& eventController, const EventModelPtr& eventModel) = 0;
  virtual void ContinuePlaying() = 0;
  // Breaks off the dance sequence after a run of failed events.
  virtual void BreakSequence() = 0;
  virtual void PlayShowtimeEffect() = 0;
  virtual void StopShowtimeEffect() = 0;
  virtual void Dispose() = 0;
};

} // namespace Marivel
