/*
 * Accepts events without acting on them, so they leave the dance unchanged.
 */
#include "dancers/controllers/PlayerCharacterController.h"

namespace Marivel::Dancers {

void PlayerCharacterController::ReceiveEvent(const std::shared_ptr<EventController>&, const EventModelPtr&) {}

} // namespace Marivel::Dancers
