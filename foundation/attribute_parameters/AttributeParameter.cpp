/*
 * Works the value out again from the base and the modifier list after each change, so taking a
 * modifier away leaves no rounding residue and no trace of an earlier clamp.
 */
#include "foundation/attribute_parameters/AttributeParameter.h"

#include <algorithm>

namespace Common::AttributeParameters {

using Common::Modifiers::Modifier;
using Common::Modifiers::ModifierType;

void AttributeParameter::ApplyModifier(const Common::Modifiers::IModifier& modifier) {
  modifiers.emplace_back(modifier.Type(), modifier.Value());
  CalculateValue();
}

void AttributeParameter::RemoveModifier(const Common::Modifiers::IModifier& modifier) {
  const Modifier wanted(modifier.Type(), modifier.Value());
  const auto found = std::find(modifiers.begin(), modifiers.end(), wanted);
  if (found != modifiers.end()) {
    modifiers.erase(found);
  }
  CalculateValue();
}

void AttributeParameter::RemoveAll() {
  modifiers.clear();
  CalculateValue();
}

void AttributeParameter::CalculateValue() {
  value = baseValue;
  for (const Modifier& modifier : modifiers) {
    if (modifier.Type() == ModifierType::Absolute) {
      value += modifier.Value();
    } else {
      // Scaled from the base, not the running sum: base 10 with 5 absolute and 0.5 relative gives
      // 10 + 5 + 5 = 20.
      value += modifier.Value() * baseValue;
    }
  }
  // Clamped after the whole sum, so a later modifier can still make up for a dip below 0 midway.
  if (value < 0.0f) {
    value = 0.0f;
  }
}

} // namespace Common::AttributeParameters
