/*
 * Carries the details of a backend call inside a cloud script's error, with the request and result
 * kept as raw JSON.
 */
#pragma once

#include "backend/records/PlayFabApiError.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel {

struct PlayFabApiErrorInfo {
  std::string Api;
  Common::Serialization::Json Request;
  Common::Serialization::Json Result;
  // May be null; PlayFabErrorResult::ApiErrorCode and ToString both test it before use.
  std::shared_ptr<PlayFabApiError> ApiError;

  // "Api: {0}, Request: {1}, Result: {2}, ApiError: {3}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("api", &PlayFabApiErrorInfo::Api), Field("request", &PlayFabApiErrorInfo::Request),
                           Field("result", &PlayFabApiErrorInfo::Result),
                           Field("apiError", &PlayFabApiErrorInfo::ApiError));
  }
};

} // namespace Marivel
