#pragma once

#include "progression/levels/AdditionalReward.h"
#include "progression/levels/AdditionalRewardData.h"

namespace Marivel {

// An achievement definition with the current level's entry of the same id.
struct AdditionalRewardInfoData {
  AdditionalReward GeneralInfo;
  AdditionalRewardData TargetInfo;
};

} // namespace Marivel
