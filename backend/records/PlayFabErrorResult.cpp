/*
 * Reads the backend code through two optional levels and renders the error.
 */
#include "backend/records/PlayFabErrorResult.h"

namespace Marivel {

int PlayFabErrorResult::ApiErrorCode() const {
  // Both pointers are tested from the outside in, since either may be null.
  return ApiErrorInfo && ApiErrorInfo->ApiError ? ApiErrorInfo->ApiError->ErrorCode : 0;
}

std::string PlayFabErrorResult::ToString() const {
  return "CloudScriptErrorCode: " + CloudScriptErrorCode + ", Stack: " + Stack +
         ", ApiErrorInfo: " + (ApiErrorInfo ? ApiErrorInfo->ToString() : std::string());
}

} // namespace Marivel
