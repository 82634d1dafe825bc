/*
 * Builds the check's text; RecordText writes the boolean as True or False and the time as ISO
 * text.
 */
#include "backend/records/DailyRewardCheckData.h"

namespace Marivel {

std::string DailyRewardCheckData::ToString() const {
  return "CanHaveReward: " + RecordText(CanHaveReward) + ", Streak: " + std::to_string(Streak) +
         ", Status: " + std::to_string(Status) + ", NextEligibleGrant: " + RecordText(NextEligibleGrant);
}

} // namespace Marivel
