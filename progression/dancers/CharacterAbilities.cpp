/*
 * Holds the one installed ability loader and hands out ability copies made from the assets it
 * returns.
 */
#include "progression/dancers/CharacterAbilities.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {

CharacterAbilities::Loader& CurrentLoader() {
  static CharacterAbilities::Loader loader;
  // Registers the reset once, on first use. The reset empties the loader, after which Create
  // returns nullptr until SetLoader is called again.
  static const bool registered = engine::StaticResets::Register("CharacterAbilities", [] { loader = nullptr; });
  (void)registered;
  return loader;
}

} // namespace

void CharacterAbilities::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

std::unique_ptr<ICharacterAbility> CharacterAbilities::Create(const std::string& abilityType) {
  const auto& loader = CurrentLoader();
  if (!loader) {
    engine::Debug::LogWarning("CharacterAbilities: no ability loader installed; the dancer has no ability");
    return nullptr;
  }
  auto asset = loader(std::string(PATH) + abilityType);
  if (asset == nullptr) {
    engine::Debug::LogError("Ability '" + abilityType + "' was not found");
    asset = loader(std::string(PATH) + FALLBACK);
  }
  if (asset == nullptr) {
    engine::Debug::LogError("Ability '" + std::string(FALLBACK) + "' was not found");
    return nullptr;
  }
  // The loaded asset is shared and const, so each dancer needs its own copy to initialise with its
  // level and rarity.
  return asset->Clone();
}

} // namespace Marivel
