#pragma once

#include "progression/rewards/IResource.h"

#include <string>

namespace Marivel {

// Questions about a price or reward.
class ResourceExtensions {
public:
  // AC, HC, SO, SC, VC and TC are currencies.
  static bool IsCurrency(const IResource& resource);
  // A currency's ResourceType name ("AC", "HC", ...); otherwise the item id.
  static std::string IntToStringId(const IResource& resource);
};

} // namespace Marivel
