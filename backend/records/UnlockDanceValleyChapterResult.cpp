/*
 * Chooses the failure text for an unlock error code.
 */
#include "backend/records/UnlockDanceValleyChapterResult.h"

namespace Marivel {

std::string UnlockDanceValleyChapterResult::ErrorText() const {
  switch (ErrorCode) {
  case UNLOCK_DV_CHAPTER_ERROR_AlREADY_UNLOCKED: return "Failed to unlock chapter. Reason: chapter is already unlocked";
  case UNLOCK_DV_CHAPTER_ERROR_NOT_ENOUGH_CURRENCY:
    return "Failed to unlock chapter. Reason: you do no have enough currency";
  // Also taken for 0, the default ErrorCode, so check CouldUnlock before asking for this text.
  default: return "Failed to unlock chapter. Reason unknown";
  }
}

} // namespace Marivel
