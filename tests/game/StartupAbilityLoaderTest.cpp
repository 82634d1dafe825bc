/*
 * Checks that creating an ability by key works once, and only once, the startup composition is
 * registered.
 */
#include "battle/abilities/Ability.h"
#include "game/startup/StartupComposition.h"
#include "progression/dancers/CharacterAbilities.h"

#include <gtest/gtest.h>

namespace {

using Marivel::CharacterAbilities;

TEST(StartupAbilityLoaderTest, TheCompositionServesTheShippedAbilityAssets) {
  // Must precede Register: the null shows that nothing served the key before.
  EXPECT_EQ(CharacterAbilities::Create("Perfect"), nullptr);
  Marivel::Game::StartupComposition::Register();
  const auto ability = CharacterAbilities::Create("Perfect");
  const auto* typed = dynamic_cast<const Marivel::Ability*>(ability.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_STREQ(typed->KindName(), "PerfectAbility");
}

} // namespace
