#pragma once

#include "battle/model/ICharacterController.h"
#include "foundation/tables/QTEType.h"
#include "progression/players/BasePlayer.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Marivel {

// Makes a player's dance controller with one dancer view per current dancer under `parent`. The
// dancers layer implements it; null when the player cannot dance (the installer logs and goes on).
class IDancerFactory {
public:
  virtual ~IDancerFactory() = default;
  virtual std::shared_ptr<ICharacterController>
  CreateCharacterController(const std::shared_ptr<BasePlayer>& player, engine::GameObject* parent, QTEType qteType) = 0;
};

} // namespace Marivel
