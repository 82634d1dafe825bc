/*
 * Contract for a number with a fixed base and a changeable set of modifiers, leaving how they
 * combine to the implementing class.
 */
#pragma once

#include "foundation/modifiers/IModifier.h"

namespace Common::AttributeParameters {

class IAttributeParameter {
public:
  virtual ~IAttributeParameter() = default;
  virtual float Value() const = 0;
  virtual float BaseValue() const = 0;
  virtual void ApplyModifier(const Common::Modifiers::IModifier& modifier) = 0;
  virtual void RemoveModifier(const Common::Modifiers::IModifier& modifier) = 0;
  virtual void RemoveAll() = 0;
};

} // namespace Common::AttributeParameters
