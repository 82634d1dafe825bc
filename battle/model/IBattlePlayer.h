#pragma once

#include "foundation/tables/EventTypes.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/BuffType.h"
#include "progression/common/DanceType.h"

#include <string>

namespace Marivel {

using Data::TableDatabase::Records::BuffType;

// What the scoring reads of a battle player (the local account, a bot or a remote player). The
// player records of the progression model implement it.
class IBattlePlayer {
public:
  virtual ~IBattlePlayer() = default;

  virtual const std::string& PlayerId() const = 0;
  virtual const std::string& PlayerName() const = 0;
  // The active booster of that type, else its default.
  virtual float GetBuffValue(BuffType type) const = 0;
  // Of the player's attributes for the dance type and family: the one that serves the event type
  // (Tap skill, Hold endurance, Double technique, Swipe speed, others 0).
  virtual int GetAttributeLevel(QTEType qteType, DanceType danceType, EventTypes eventType) const = 0;
  virtual int GetPower(QTEType qteType, DanceType danceType) const = 0;
};

} // namespace Marivel
