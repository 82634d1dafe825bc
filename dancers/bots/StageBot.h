#pragma once

#include "dancers/controllers/IBotPlayer.h"
#include "progression/players/BasePlayer.h"

#include <cstdint>
#include <string>

namespace Marivel::Dancers {

// A rival of a story battle: a generated bot with one catalog dancer, its difficulty and the seed
// of its rolls.
class StageBot : public BasePlayer, public IBotPlayer {
public:
  StageBot(const std::string& name, BotDifficultyLevel level, std::int32_t seed, const std::string& dancerItemId);

  bool IsBot() const override { return true; }
  BotDifficultyLevel DifficultyLevel() const override { return level; }
  std::int32_t RandomSeed() const override { return seed; }

private:
  BotDifficultyLevel level;
  std::int32_t seed;
};

} // namespace Marivel::Dancers
