#pragma once

#include "backend/records/CanStartLevelError.h"
#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// Answer of "startStoryLevelTest".
struct StartLevelResult {
  bool CanStart = false;
  CanStartLevelError ErrorCode = CanStartLevelError::None;

  // "No error." (-1), "You are out of energy." (1), "Unknown error" for any other code.
  std::string ErrorMessage() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CanStart", &StartLevelResult::CanStart),
                           Field("ErrorCode", &StartLevelResult::ErrorCode));
  }
};

} // namespace Marivel
