/*
 * Turns weighted drop nodes into the chances shown to the player. BuildWeights walks the nodes and
 * recurses through ItemsCatalog into nested tables, handing down the ids of the tables being
 * expanded. The percentages divide that map by the general weight. A positive total and the
 * percentages stay in mutable caches, so Nodes must be final before the first read.
 */
#include "progression/drops/RandomResultTableListing.h"

#include "engine/core/Debug.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/common/FloatText.h"

#include <algorithm>

namespace Marivel {

DropWeights RandomResultTableListing::GetDropProbabilities() const {
  std::vector<std::string> expanding;
  return BuildWeights(expanding);
}

DropWeights RandomResultTableListing::BuildWeights(std::vector<std::string>& expanding) const {
  expanding.push_back(TableId);
  DropWeights weights;
  for (const auto& node : Nodes) {
    if (node.ResultItemType == ResultTableNodeType::ItemId) {
      weights.Add(node.ResultItem, node.Weight);
      continue;
    }
    const auto nested = ItemsCatalog::GetRandomResultTable(node.ResultItem);
    if (!nested) {
      engine::Debug::LogError("[RandomResultTable] Table " + TableId + " names the missing table " + node.ResultItem +
                              "; that node is left out");
      continue;
    }
    // The list holds the path from the outermost table down to this one, not tables already
    // finished, so two sibling nodes may name the same table.
    if (std::find(expanding.begin(), expanding.end(), nested->TableId) != expanding.end()) {
      engine::Debug::LogError("[RandomResultTable] Table " + TableId + " leads back to table " + nested->TableId +
                              "; that node is left out");
      continue;
    }
    const DropWeights inner = nested->BuildWeights(expanding);
    const float innerTotal = inner.Sum();
    // Written as a negation so that a NaN total is rejected too.
    if (!(innerTotal > 0.0f)) {
      engine::Debug::LogError("[RandomResultTable] Table " + nested->TableId + " nested in " + TableId +
                              " has no weight; that node is left out");
      continue;
    }
    // A node of weight 30 over a table with weights 1 and 3 adds 30 * 1 / 4 = 7.5 and 30 * 3 / 4 =
    // 22.5.
    for (const auto& [item, value] : inner) {
      weights.Add(item, node.Weight * value / innerTotal);
    }
  }
  // Takes this table off the path; otherwise a later sibling naming it would be taken for a loop.
  expanding.pop_back();
  return weights;
}

float RandomResultTableListing::GetGeneralTableWeight() const {
  // 0 doubles as "not computed", so a total of 0 or below is worked out again on the next call.
  if (totalWeight > 0.0f) {
    return totalWeight;
  }
  totalWeight = GetDropProbabilities().Sum();
  return totalWeight;
}

const DropWeights& RandomResultTableListing::GetDropProbabilitiesInPercentage() const {
  if (percentages) {
    return *percentages;
  }
  const DropWeights weights = GetDropProbabilities();
  const float total = GetGeneralTableWeight();
  DropWeights result;
  for (const auto& [item, value] : weights) {
    result.Add(item, total > 0.0f ? value / total * 100.0f : 0.0f);
  }
  percentages = std::move(result);
  return *percentages;
}

std::string RandomResultTableListing::ToString() const {
  std::string text = "CatalogVersion: " + CatalogVersion + ", TableId: " + TableId + ", Nodes: ";
  for (std::size_t i = 0; i < Nodes.size(); ++i) {
    if (i > 0) {
      text += " ";
    }
    text += Nodes[i].ToString();
  }
  return text;
}

} // namespace Marivel
