#include "progression/levels/GameLevelReward.h"

namespace Marivel {

std::string GameLevelReward::ToString() const {
  return "Id: " + Id + ", Amount: " + std::to_string(Amount) + " (from " + std::string(Common::EnumName(Source)) + ")";
}

} // namespace Marivel
