#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// An item id (or reward id) with an amount, as the backend takes and gives them.
struct ItemIdAndAmount {
  std::string Id;
  int Amount = 0;

  // "Id: {0}, Amount: {1}"
  std::string ToString() const { return "Id: " + Id + ", Amount: " + std::to_string(Amount); }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Id", &ItemIdAndAmount::Id), Field("Amount", &ItemIdAndAmount::Amount));
  }
};

} // namespace Marivel
