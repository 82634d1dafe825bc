/*
 * Formats the fields shared by the catalog records; subclasses can put their own after them.
 */
#include "progression/catalog/BaseItemJson.h"

namespace Marivel {

std::string BaseItemJson::ToString() const {
  return "Type: " + Common::EnumName(Type) + ", IconAddressable: " + IconAddressable;
}

} // namespace Marivel
