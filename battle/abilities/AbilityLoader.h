#pragma once

#include "engine/math/Color.h"
#include "progression/dancers/CharacterAbilities.h"
#include "progression/dancers/ICharacterAbility.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Marivel {

class Ability;

// Reads the ability assets shipped under "Abilities/" (one JSON file per ability type):
//   {"Kind": "HealAbility", "AccentColor": "7CFC8A", "EffectTemplate": "AbilityFX/Heal"}
// The game installs Load with CharacterAbilities::SetLoader, so dancers get copies of these.
class AbilityLoader {
public:
  AbilityLoader() = delete;

  // The ability asset by its full name ("Abilities/Heal"); nullptr (logged) when the file is
  // missing, is not valid JSON or names no known kind. Level and rarity are left for Init.
  static std::shared_ptr<const ICharacterAbility> Load(const std::string& assetName);

  // A fresh ability of the kind named by its class name ("NotMissAbility"); nullptr when unknown.
  static std::unique_ptr<Ability> CreateKind(std::string_view kindName);

  // "RRGGBB" or "RRGGBBAA", with or without a leading '#'; nullopt for anything else.
  static std::optional<engine::Color> ParseHexColor(std::string_view text);
};

} // namespace Marivel
