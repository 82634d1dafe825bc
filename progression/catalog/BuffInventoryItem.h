/*
 * Binds the generic catalog item to the buff record; reading the custom data, the localized texts
 * and the price text come from the base template.
 */
#pragma once

#include "progression/catalog/BaseInventoryItem.h"
#include "progression/catalog/BuffItemJson.h"

namespace Marivel {

// A booster for one battle (Buff).
class BuffInventoryItem : public BaseInventoryItem<BuffItemJson> {
public:
  explicit BuffInventoryItem(CatalogItem entry) : BaseInventoryItem<BuffItemJson>(std::move(entry)) {}

protected:
  const char* ClassName() const override { return "BuffInventoryItem"; }
};

} // namespace Marivel
