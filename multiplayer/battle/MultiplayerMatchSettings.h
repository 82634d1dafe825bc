#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Marivel {

class BasePlayer;
class GameLevel;

// What one match is danced with: its levels and its dancers.
class MultiplayerMatchSettings {
public:
  MultiplayerMatchSettings(std::vector<std::shared_ptr<GameLevel>> stages,
                           std::vector<std::shared_ptr<BasePlayer>> dancers)
      : Stages(std::move(stages)), Dancers(std::move(dancers)) {}

  std::vector<std::shared_ptr<GameLevel>> Stages;
  std::vector<std::shared_ptr<BasePlayer>> Dancers;
};

} // namespace Marivel
