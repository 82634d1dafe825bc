#pragma once

#include "backend/records/PlayFabApiErrorInfo.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel {

// The error a cloud script hands back when a backend call inside it was refused.
struct PlayFabErrorResult {
  std::string CloudScriptErrorCode;
  std::string Stack;
  std::shared_ptr<PlayFabApiErrorInfo> ApiErrorInfo;

  // The backend code of the refused call; 0 when the answer does not carry one.
  int ApiErrorCode() const;

  // "CloudScriptErrorCode: {0}, Stack: {1}, ApiErrorInfo: {2}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("cloudScriptErrorCode", &PlayFabErrorResult::CloudScriptErrorCode),
                           Field("stack", &PlayFabErrorResult::Stack),
                           Field("apiErrorInfo", &PlayFabErrorResult::ApiErrorInfo));
  }
};

} // namespace Marivel
