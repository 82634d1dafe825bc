/*
 * Checks how an attribute's value is worked out from its base and its modifiers. The value is the
 * base plus the sum of the absolute modifiers plus the base times the sum of the relative ones,
 * and it is never below zero.
 */
#include "foundation/attribute_parameters/AttributeParameter.h"

#include "foundation/modifiers/Modifier.h"

#include <gtest/gtest.h>

using Common::AttributeParameters::AttributeParameter;
using Common::Modifiers::Modifier;
using Common::Modifiers::ModifierType;

TEST(AttributeParameter, RelativeModifiersScaleTheBaseAndTheValueNeverDropsBelowZero) {
  AttributeParameter speed(10.0f);
  EXPECT_FLOAT_EQ(speed.Value(), 10.0f);
  speed.ApplyModifier(Modifier(ModifierType::Absolute, -3.0f));
  speed.ApplyModifier(Modifier(ModifierType::Relative, 0.5f));
  // 10 - 3 + 10 * 0.5 = 12. The relative part is taken from the base of 10; taken from the reduced
  // 7 it would give 10.5.
  EXPECT_FLOAT_EQ(speed.Value(), 12.0f);
  speed.ApplyModifier(Modifier(ModifierType::Relative, 0.5f)); // adds up, does not compound
  EXPECT_FLOAT_EQ(speed.Value(), 17.0f);
  EXPECT_FLOAT_EQ(speed.BaseValue(), 10.0f);

  AttributeParameter power(10.0f);
  power.ApplyModifier(Modifier(ModifierType::Absolute, -20.0f));
  power.ApplyModifier(Modifier(ModifierType::Relative, 0.5f));
  // 10 - 20 + 5 = -5, which is raised to 0.
  EXPECT_FLOAT_EQ(power.Value(), 0.0f);
  power.RemoveAll();
  EXPECT_FLOAT_EQ(power.Value(), 10.0f);
}

TEST(AttributeParameter, RemovingTakesOutOneEqualModifier) {
  AttributeParameter skill(4.0f);
  const Modifier plusTwo(ModifierType::Absolute, 2.0f);
  skill.ApplyModifier(plusTwo);
  skill.ApplyModifier(plusTwo);
  skill.ApplyModifier(Modifier(ModifierType::Relative, 2.0f));
  // 4 + 2 + 2 + 4 * 2 = 16, so equal modifiers are kept side by side.
  EXPECT_FLOAT_EQ(skill.Value(), 16.0f);

  skill.RemoveModifier(Modifier(ModifierType::Absolute, 2.0f)); // an equal copy will do
  EXPECT_FLOAT_EQ(skill.Value(), 14.0f);
  skill.RemoveModifier(Modifier(ModifierType::Relative, 3.0f)); // no equal one: nothing changes
  EXPECT_FLOAT_EQ(skill.Value(), 14.0f);
  skill.RemoveModifier(Modifier(ModifierType::Absolute, 2.0f)); // the type must match as well
  // Only one +2 was left, so this second call finds nothing to remove: 4 + 8 = 12.
  skill.RemoveModifier(Modifier(ModifierType::Absolute, 2.0f));
  EXPECT_FLOAT_EQ(skill.Value(), 12.0f);

  EXPECT_TRUE(Modifier(ModifierType::Relative, 1.0f) == Modifier(ModifierType::Relative, 1.0f));
  EXPECT_FALSE(Modifier(ModifierType::Relative, 1.0f) == Modifier(ModifierType::Absolute, 1.0f));
}
