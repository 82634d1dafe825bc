#pragma once

#include "progression/catalog/BaseInventoryItem.h"

namespace Marivel {

// A bundle (Bundle): its content text describes it in the market.
class BundleInventoryItem : public BaseInventoryItem<BaseItemJson> {
public:
  explicit BundleInventoryItem(CatalogItem entry) : BaseInventoryItem(std::move(entry)) {}

  // "{name} x{count}" per distinct bundled item id (exact ids, first-occurrence order), then
  // "{resource name} x{amount}" per bundled currency, joined by ", ". An id the catalog lacks
  // shows the id, a code that is no ResourceType shows the code (each logged).
  std::string GetContentAsString() const override;

protected:
  const char* ClassName() const override { return "BundleInventoryItem"; }
};

} // namespace Marivel
