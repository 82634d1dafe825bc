#pragma once

#include "dancers/controllers/BaseCharacterController.h"

namespace Marivel::Dancers {

// The dance controller of the local player and of remote human players: their results come from
// the marker views and from the network, so the events themselves need no answer here.
class PlayerCharacterController final : public BaseCharacterController {
public:
  using BaseCharacterController::BaseCharacterController;

  void ReceiveEvent(const std::shared_ptr<EventController>& eventController, const EventModelPtr& eventModel) override;
};

} // namespace Marivel::Dancers
