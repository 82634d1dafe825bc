/*
 * Builds the text of one drop node, which RandomResultTableListing::ToString joins into the
 * table's text.
 */
#include "progression/drops/ResultTableNode.h"

#include "progression/common/FloatText.h"

namespace Marivel {

std::string ResultTableNode::ToString() const {
  return "ResultItem: " + ResultItem + ", ResultItemType: " + Common::EnumName(ResultItemType) +
         ", Weight: " + FloatText(Weight);
}

} // namespace Marivel
