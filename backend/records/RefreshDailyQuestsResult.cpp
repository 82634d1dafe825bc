/*
 * Renders the answer as one line, the date as UTC ISO text.
 */
#include "backend/records/RefreshDailyQuestsResult.h"

namespace Marivel {

std::string RefreshDailyQuestsResult::ToString() const {
  return "CanRefresh: " + RecordText(CanRefresh) + ", NextRefreshDate: " + RecordText(NextRefreshDate);
}

} // namespace Marivel
