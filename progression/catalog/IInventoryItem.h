#pragma once

#include "progression/catalog/BaseItemJson.h"
#include "progression/catalog/CatalogItem.h"

#include <string>

namespace Marivel {

// One catalog item: the backend entry and its custom data read into the record of its class.
// Every typed item can be held as this; CustomData() narrows to the class's record in each type.
class IInventoryItem {
public:
  virtual ~IInventoryItem() = default;

  virtual std::string LocalizedDisplayName() const = 0;
  virtual std::string LocalizedDescription() const = 0;
  virtual const CatalogItem& Item() const = 0;
  // nullptr when the custom-data text could not be read.
  virtual const BaseItemJson* CustomData() const = 0;
  virtual std::string GetContentAsString() const = 0;
  virtual std::string ToString() const = 0;
};

} // namespace Marivel
