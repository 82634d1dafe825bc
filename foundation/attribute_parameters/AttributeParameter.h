#pragma once

#include "foundation/attribute_parameters/IAttributeParameter.h"
#include "foundation/modifiers/Modifier.h"

#include <vector>

namespace Common::AttributeParameters {

// A base value with modifiers on top: absolute ones add their value, relative ones add their value
// times the base (so relative modifiers add up rather than compound). Never below 0.
// Modifiers are kept by value (type and amount at the time they were applied); removal takes the
// first one equal in both.
class AttributeParameter : public IAttributeParameter {
public:
  explicit AttributeParameter(float baseValue) : value(baseValue), baseValue(baseValue) {}

  float Value() const override { return value; }
  float BaseValue() const override { return baseValue; }
  void ApplyModifier(const Common::Modifiers::IModifier& modifier) override;
  void RemoveModifier(const Common::Modifiers::IModifier& modifier) override;
  void RemoveAll() override;

private:
  void CalculateValue();

  std::vector<Common::Modifiers::Modifier> modifiers;
  float value = 0.0f;
  float baseValue = 0.0f;
};

} // namespace Common::AttributeParameters
