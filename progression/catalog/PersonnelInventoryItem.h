#pragma once

#include "progression/attributes/DanceAttributes.h"
#include "progression/catalog/BaseInventoryItem.h"
#include "progression/catalog/PersonnelItemJson.h"

namespace Marivel {

// A staff member of the catalog (Personnel).
class PersonnelInventoryItem : public BaseInventoryItem<PersonnelItemJson> {
public:
  explicit PersonnelInventoryItem(CatalogItem entry) : BaseInventoryItem(std::move(entry)) {}

  // The staff share at a staff level: initial + bonus × level (the level itself, not level − 1,
  // so a level-1 member already gives one bonus). Zeros without a record.
  Social::DanceAttributes GetDanceAttributesForLevel(int level) const;

protected:
  const char* ClassName() const override { return "PersonnelInventoryItem"; }
};

} // namespace Marivel
