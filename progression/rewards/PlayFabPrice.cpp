#include "progression/rewards/PlayFabPrice.h"

#include "progression/common/ResourceType.h"

namespace Marivel {

std::string PlayFabPrice::GetAmountAndIconString() const {
  const ResourceType type = Common::ParseEnumName<ResourceType>(Name).value_or(ResourceType::None);
  return std::to_string(Amount) + " <sprite=" + std::to_string(static_cast<int>(type)) + "> ";
}

std::string PlayFabPrice::ToString() const { return "Name: " + Name + ", Amount: " + std::to_string(Amount); }

} // namespace Marivel
