/*
 * Connects a marker view to the rating of one event: each reported ratio uses up a life, becomes
 * an EventResult and goes out through Finished.
 */
#include "battle/dispatch/EventController.h"

#include "battle/rating/EventsResultFactory.h"

namespace Marivel {

EventController::EventController(std::string playerId_, EventModelPtr model_, IEventView* view_,
                                 Marivel::QTEType qteType_, int comboLevelForLook)
    : playerId(std::move(playerId_)), model(std::move(model_)), view(view_), qteType(qteType_) {
  livesLeft = model != nullptr ? model->Lives() : 1;
  if (view != nullptr) {
    // Connected before Show, so a ratio reported while the view is being shown is not lost.
    interact = view->Interact().Connect([this](float ratio) { OnInteract(ratio); });
    view->Show(model);
    view->UpdateGraphics(comboLevelForLook);
  }
}

EventController::~EventController() { StopListening(); }

void EventController::OnInteract(float ratio) {
  if (model == nullptr) {
    return;
  }
  --livesLeft;
  // A view that has stopped interacting once caps the rating at Great; without a view, Perfect
  // stays reachable.
  const EventRating maxRating =
      view != nullptr && view->StoppedInteractingOnce() ? EventRating::Great : EventRating::Perfect;
  const EventResult result = EventsResultFactory::Create(*model, ratio, qteType, EventRating::Miss, maxRating);
  if (livesLeft <= 0 && view != nullptr) {
    StopListening();
  }
  // Comes last because the handler may dispose the controller, and LivesLeft() already counts this
  // pass.
  Finished.Invoke(this, result);
}

void EventController::Hide() {
  if (view != nullptr) {
    view->Hide();
  }
}

void EventController::Dispose() {
  Hide();
  StopListening();
}

void EventController::StopListening() { interact.Disconnect(); }

} // namespace Marivel
