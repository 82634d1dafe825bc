/*
 * Carries the outcome of a chapter unlock and the codes that ErrorText tells apart.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// Answer of "unlockDanceValleyChapter".
struct UnlockDanceValleyChapterResult {
  static constexpr int UNLOCK_DV_CHAPTER_ERROR_AlREADY_UNLOCKED = 1;
  static constexpr int UNLOCK_DV_CHAPTER_ERROR_NOT_ENOUGH_CURRENCY = 2;

  bool CouldUnlock = false;
  // The default 0 equals neither constant above, so ErrorText answers it with the unknown reason.
  int ErrorCode = 0;

  std::string ErrorText() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CouldUnlock", &UnlockDanceValleyChapterResult::CouldUnlock),
                           Field("ErrorCode", &UnlockDanceValleyChapterResult::ErrorCode));
  }
};

} // namespace Marivel
