#pragma once

#include "foundation/serialization/JsonField.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace Marivel {

// A price or a payout as the backend data writes it: Name is a ResourceType name, a currency
// code or a catalog item id.
struct PlayFabPrice {
  std::string Name;
  std::uint32_t Amount = 0;

  PlayFabPrice() = default;
  PlayFabPrice(std::string name, std::uint32_t amount) : Name(std::move(name)), Amount(amount) {}

  void AddAmount(std::uint32_t value) { Amount += value; }
  void SetAmount(std::uint32_t value) { Amount = value; }

  // "{0} <sprite={1}> " with the amount and the numeric ResourceType of the name (0 when the name
  // is no member name).
  std::string GetAmountAndIconString() const;
  // "Name: {0}, Amount: {1}"
  std::string ToString() const;

  bool operator==(const PlayFabPrice&) const = default;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Name", &PlayFabPrice::Name), Field("Amount", &PlayFabPrice::Amount));
  }
};

} // namespace Marivel
