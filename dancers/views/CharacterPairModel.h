#pragma once

#include <memory>
#include <string>

namespace Marivel {
class Character;
}

namespace Marivel::Dancers {

// One player's pair of dancers, for the screens that pick a player's team.
class CharacterPairModel {
public:
  CharacterPairModel(std::string playerPlayFabId, std::shared_ptr<Marivel::Character> male,
                     std::shared_ptr<Marivel::Character> female)
      : PlayerPlayFabId(std::move(playerPlayFabId)), Male(std::move(male)), Female(std::move(female)) {}

  std::string PlayerPlayFabId;
  std::shared_ptr<Marivel::Character> Male;
  std::shared_ptr<Marivel::Character> Female;

  // "PlayerPlayFabId: {0}, Male: {1}, Female: {2}"
  std::string ToString() const;
};

} // namespace Marivel::Dancers
