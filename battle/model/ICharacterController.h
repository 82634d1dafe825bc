#pragma once

#include "battle/model/CharacterModel.h"
#include "battle/model/ICharacterView.h"
#include "battle/model/ISeededRandom.h"
#include "battle/qte/EventModel.h"
#include "foundation/common/Event.h"
#include "progression/common/DanceType.h"

#include <memory>
#include <vector>

namespace Marivel {

class EventController;

// The end-of-dance reaction of a dancer.
enum class DanceReaction { Negative, Positive };

// What the battle rules use of one dancer's dance controller (player or bot). The dancers layer
// implements it.
class ICharacterController {
public:
  virtual ~ICharacterController() = default;

  virtual CharacterModel& Model() = 0;
  // One view per current dancer of the player, in order.
  virtual std::vector<ICharacterView*> Views() = 0;
  // Every view switches to the level's dance type.
  virtual void SetDanceType(DanceType danceType) = 0;
  // The local player's controller ignores it; a bot rolls a rating and finishes the event.
  virtual void ReceiveEvent(const std::shared_ptr<EventController>& eventController,
                            const EventModelPtr& eventModel) = 0;
  virtual void ContinuePlaying() = 0;
  // Breaks off the dance sequence after a run of failed events.
  virtual void BreakSequence() = 0;
  // Both put the dancer back to idle (end of the dance, restart of the battle).
  virtual void Stop() = 0;
  virtual void Rewind() = 0;
  virtual void PlayReaction(DanceReaction reaction) = 0;
  virtual void PlayPreMatchReaction() = 0;
  virtual void PlayShowtimeEffect() = 0;
  virtual void StopShowtimeEffect() = 0;
  // A bot's seeded generator; null for every other controller.
  virtual ISeededRandom* SeedRandom() { return nullptr; }
  virtual void Dispose() = 0;

  // Raised every frame while a fragment plays, and by Stop and Rewind (the HUD's progress bar).
  Common::Event<> TimingChanged;
  // Raised when a fragment starts, and by Stop and Rewind.
  Common::Event<> NewFragment;
};

} // namespace Marivel
