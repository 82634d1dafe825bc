#pragma once

#include "progression/dancers/ICharacterAbility.h"

#include <functional>
#include <memory>
#include <string>

namespace Marivel {

// Where dancers get their abilities from: the asset "Abilities/" + type, loaded by the loader the
// battle layer installs. A missing asset falls back to "Heal" with an error line.
class CharacterAbilities {
public:
  // The ability asset by its full name ("Abilities/Heal"); nullptr when there is none.
  using Loader = std::function<std::shared_ptr<const ICharacterAbility>(const std::string& assetName)>;

  CharacterAbilities() = delete;

  static void SetLoader(Loader loader);
  // A new copy of the ability of the type; nullptr when no loader is installed or neither the type
  // nor the fallback exists (both logged).
  static std::unique_ptr<ICharacterAbility> Create(const std::string& abilityType);

  static constexpr const char* PATH = "Abilities/";
  static constexpr const char* FALLBACK = "Heal";
};

} // namespace Marivel
