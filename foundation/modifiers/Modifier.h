#pragma once

#include "foundation/modifiers/IModifier.h"

namespace Common::Modifiers {

// A modifier by value: two are equal when type and value are equal.
class Modifier final : public IModifier {
public:
  Modifier(ModifierType type, float value) : modifierValue(value), modifierType(type) {}

  float Value() const override { return modifierValue; }
  ModifierType Type() const override { return modifierType; }

  friend bool operator==(const Modifier& a, const Modifier& b) {
    return a.modifierValue == b.modifierValue && a.modifierType == b.modifierType;
  }

private:
  float modifierValue = 0.0f;
  ModifierType modifierType = ModifierType::Absolute;
};

} // namespace Common::Modifiers
