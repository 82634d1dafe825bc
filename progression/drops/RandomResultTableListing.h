#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/drops/DropWeights.h"
#include "progression/drops/ResultTableNode.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// A read-only copy of one of the backend's drop tables. The roll happens on the backend; the
// client only works out the chances it shows before a purchase. Nested tables are found in
// ItemsCatalog. Caches fill on first use and are kept for the run.
class RandomResultTableListing {
public:
  std::string CatalogVersion;
  std::string TableId;
  std::vector<ResultTableNode> Nodes;

  // A fresh weight map with nested tables expanded: a nested table's items share its node's
  // weight in the nested table's proportions. A nested table that is missing, that leads back
  // to a table being expanded, or whose total weight is 0 is logged and left out, so bad data
  // can neither recurse without end nor divide by zero.
  DropWeights GetDropProbabilities() const;
  // The sum of the weight map; cached once above 0.
  float GetGeneralTableWeight() const;
  // Each weight as a percentage of the total, computed once and cached. A table whose total is
  // 0 (or below) gives its items 0 percent.
  const DropWeights& GetDropProbabilitiesInPercentage() const;

  // "CatalogVersion: {0}, TableId: {1}, Nodes: " + the nodes' texts joined by one blank.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CatalogVersion", &RandomResultTableListing::CatalogVersion),
                           Field("TableId", &RandomResultTableListing::TableId),
                           Field("Nodes", &RandomResultTableListing::Nodes));
  }

private:
  DropWeights BuildWeights(std::vector<std::string>& expanding) const;

  mutable std::optional<DropWeights> percentages;
  mutable float totalWeight = 0.0f;
};

} // namespace Marivel
