/*
 * Renders the answer as one line, using RecordText for both the time and the flag.
 */
#include "backend/records/RefreshFriendsCharacterUsageResult.h"

namespace Marivel {

std::string RefreshFriendsCharacterUsageResult::ToString() const {
  return "NextRefreshTime: " + RecordText(NextRefreshTime) + ", WasRefreshed: " + RecordText(WasRefreshed);
}

} // namespace Marivel
