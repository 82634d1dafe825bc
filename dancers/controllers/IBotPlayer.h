#pragma once

#include "foundation/tables/BotDifficultyLevel.h"

#include <cstdint>

namespace Marivel::Dancers {

// What the dancer factory reads of a generated bot player (a player whose IsBot is true): its
// difficulty and the seed every client of the room builds its generator from. The multiplayer
// layer's bot player implements it next to BasePlayer.
class IBotPlayer {
public:
  virtual ~IBotPlayer() = default;
  virtual BotDifficultyLevel DifficultyLevel() const = 0;
  virtual std::int32_t RandomSeed() const = 0;
};

} // namespace Marivel::Dancers
