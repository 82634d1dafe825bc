#pragma once

#include "battle/model/ICharacterController.h"
#include "foundation/tables/QTEType.h"
#include "progression/players/BasePlayer.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Marivel::Dancers {

// Builds the dance controller of one battle player: a dancer view per current dancer, from the
// dancer's view template, under `parent`; a bot controller for a generated bot, a player
// controller for everybody else. The views are neither initialised, placed nor dressed here.
// The game composition hands it to the battle as its IDancerFactory port.
class CharacterFactory {
public:
  CharacterFactory() = delete;

  static std::shared_ptr<ICharacterController> Create(const std::shared_ptr<BasePlayer>& player,
                                                      engine::GameObject* parent, QTEType qteType);
};

} // namespace Marivel::Dancers
