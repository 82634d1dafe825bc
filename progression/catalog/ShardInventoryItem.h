#pragma once

#include "progression/catalog/ExperienceInventoryItem.h"
#include "progression/catalog/ShardItemJson.h"

namespace Marivel {

// A shard toward the qualification of dancers of one dance type (Shard).
class ShardInventoryItem : public ExperienceInventoryItem<ShardItemJson> {
public:
  explicit ShardInventoryItem(CatalogItem entry) : ExperienceInventoryItem<ShardItemJson>(std::move(entry)) {}

protected:
  const char* ClassName() const override { return "ShardInventoryItem"; }
};

} // namespace Marivel
