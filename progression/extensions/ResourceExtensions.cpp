/*
 * Splits resources into currencies and items by type, and derives a text key from that.
 */
#include "progression/extensions/ResourceExtensions.h"

#include "foundation/common/EnumNames.h"

namespace Marivel {

bool ResourceExtensions::IsCurrency(const IResource& resource) {
  switch (resource.Type()) {
  case ResourceType::AC:
  case ResourceType::HC:
  case ResourceType::SO:
  case ResourceType::SC:
  case ResourceType::VC:
  case ResourceType::TC: return true;
  // A type not listed above counts as an item, so IntToStringId answers its item id.
  default: return false;
  }
}

std::string ResourceExtensions::IntToStringId(const IResource& resource) {
  return IsCurrency(resource) ? std::string(Common::EnumName(resource.Type())) : resource.ItemId();
}

} // namespace Marivel
