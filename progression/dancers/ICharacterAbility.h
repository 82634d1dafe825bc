#pragma once

#include <memory>
#include <string>

namespace Marivel {

// A dancer's own copy of its battle ability. The abilities themselves belong to the battle rules,
// which fill CharacterAbilities with the loader of their ability assets.
class ICharacterAbility {
public:
  virtual ~ICharacterAbility() = default;
  virtual void Init(int level, int rarity) = 0;
  virtual std::unique_ptr<ICharacterAbility> Clone() const = 0;
  virtual std::string ToString() const = 0;
  // The ability's localized name and description (with the numbers of its level).
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
};

} // namespace Marivel
