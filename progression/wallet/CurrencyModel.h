#pragma once

#include "progression/common/ResourceType.h"

namespace Marivel {

// One balance of the wallet, mirrored from the backend.
class CurrencyModel {
public:
  CurrencyModel(Marivel::ResourceType type, int value) : Value(value), ResourceType(type) {}
  virtual ~CurrencyModel() = default;

  int Value = 0;
  Marivel::ResourceType ResourceType = Marivel::ResourceType::None;

  void SetValue(int value) { Value = value; }
};

} // namespace Marivel
