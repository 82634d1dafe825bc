/*
 * Lets callers read a modifier's value and type without knowing its class.
 */
#pragma once

#include "foundation/modifiers/ModifierType.h"

namespace Common::Modifiers {

class IModifier {
public:
  virtual ~IModifier() = default;
  virtual float Value() const = 0;
  virtual ModifierType Type() const = 0;
};

} // namespace Common::Modifiers
