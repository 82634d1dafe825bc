#pragma once

#include "battle/dispatch/IEventView.h"
#include "battle/qte/EventModel.h"
#include "battle/rating/EventResult.h"
#include "engine/core/Connection.h"
#include "foundation/common/Event.h"
#include "foundation/tables/QTEType.h"

#include <string>

namespace Marivel {

// One event as one dancer lives it: counts the event's passes and turns each reported timing
// ratio into a rated result. For the local player it also drives the marker view. Whoever handles
// Finished decides whether the controller lives on (a second pass) or is disposed.
class EventController {
public:
  // `qteType` is the level's family; `comboLevelForLook` is the first dancer's combo level, which
  // sets the marker's look.
  EventController(std::string playerId, EventModelPtr model, IEventView* view, Marivel::QTEType qteType,
                  int comboLevelForLook);
  ~EventController();
  EventController(const EventController&) = delete;
  EventController& operator=(const EventController&) = delete;

  // One pass ends with this ratio (0..1, -1 for a miss), as the marker reports it.
  void OnInteract(float ratio);
  // The same, for dance controllers that rate events themselves (bots, remote players).
  void FinishEvent(float ratio) { OnInteract(ratio); }
  void Hide();
  // Hides the view and stops listening to it.
  void Dispose();

  const std::string& PlayerId() const { return playerId; }
  IEventView* View() const { return view; }
  const EventModelPtr& Model() const { return model; }
  int LivesLeft() const { return livesLeft; }
  Marivel::QTEType QTEType() const { return qteType; }

  Common::Event<EventController*, EventResult> Finished;

private:
  void StopListening();

  std::string playerId;
  EventModelPtr model;
  IEventView* view = nullptr;
  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  int livesLeft = 1;
  engine::Connection interact;
};

} // namespace Marivel
