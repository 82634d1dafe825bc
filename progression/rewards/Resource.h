#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/rewards/IResource.h"

#include <string>
#include <tuple>
#include <utility>

namespace Marivel {

// An immutable amount of one resource.
class Resource : public IResource {
public:
  Resource() = default;
  Resource(ResourceType type_, std::string itemId_, int amount_)
      : type(type_), itemId(std::move(itemId_)), amount(amount_) {}

  ResourceType Type() const override { return type; }
  const std::string& ItemId() const override { return itemId; }
  int Amount() const override { return amount; }

  // Same type and same item id (exact) or it throws std::invalid_argument: "operands are of
  // different resource types" (tested first), "operands are of different types".
  friend Resource operator+(const Resource& a, const Resource& b);

  // "type: {0}, itemId: {1}, amount: {2}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("type", &Resource::type), Field("itemId", &Resource::itemId),
                           Field("amount", &Resource::amount));
  }

private:
  ResourceType type = ResourceType::None;
  std::string itemId;
  int amount = 0;
};

} // namespace Marivel
