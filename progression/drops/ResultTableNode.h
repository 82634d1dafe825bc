/*
 * Holds one drop entry as plain data and lists its members in Fields() for the JSON code.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/drops/ResultTableNodeType.h"

#include <string>
#include <tuple>

namespace Marivel {

// One weighted entry of a drop table.
struct ResultTableNode {
  std::string ResultItem;
  ResultTableNodeType ResultItemType = ResultTableNodeType::ItemId;
  // A relative share, not a percentage: it gains meaning only against the sum of the table's
  // weights.
  float Weight = 0.0f;

  // "ResultItem: {0}, ResultItemType: {1}, Weight: {2}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // The strings are the JSON keys, so renaming one changes the stored format.
    return std::make_tuple(Field("ResultItem", &ResultTableNode::ResultItem),
                           Field("ResultItemType", &ResultTableNode::ResultItemType),
                           Field("Weight", &ResultTableNode::Weight));
  }
};

} // namespace Marivel
