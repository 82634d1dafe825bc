#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/common/ItemType.h"

#include <string>
#include <tuple>

namespace Marivel {

// The custom data every catalog item carries; bundles and loot boxes use only this. Records are
// read from the item's custom-data text and treated as read-only afterwards.
class BaseItemJson {
public:
  BaseItemJson() = default;
  virtual ~BaseItemJson() = default;

  ItemType Type = ItemType::TrainDrink;
  std::string IconAddressable;

  // "Type: {0}, IconAddressable: {1}"
  virtual std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Type", &BaseItemJson::Type),
                           Field("IconAddressable", &BaseItemJson::IconAddressable));
  }
};

} // namespace Marivel
