/*
 * Holds one backend error and pairs each member with its JSON key.
 */
#pragma once

#include "foundation/serialization/JsonConverter.h"

#include <string>
#include <tuple>

namespace Marivel {

// The backend error inside a cloud script's error answer (lower-camel-case keys).
struct PlayFabApiError {
  // Compared with ErrorCode, not with Code, when FriendRequestResult::IsAlreadyFriends looks for
  // this refusal.
  static constexpr int ALREADY_FRIENDS_ERROR_CODE = 1183;

  int Code = 0;
  std::string Status;
  std::string Error;
  int ErrorCode = 0;
  std::string ErrorMessage;
  // Held as raw JSON instead of a fixed type; ToString prints null as empty text.
  Common::Serialization::Json ErrorHash;
  Common::Serialization::Json ErrorDetails;

  // "Code: {0}, Status: {1}, Error: {2}, ErrorCode: {3}, ErrorMessage: {4}, ErrorHash: {5}, ErrorDetails: {6}"
  std::string ToString() const;

  // The keys "code" and "errorCode" fill different members, and so do "error" and "errorMessage";
  // keep each pair apart when editing.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("code", &PlayFabApiError::Code), Field("status", &PlayFabApiError::Status),
                           Field("error", &PlayFabApiError::Error), Field("errorCode", &PlayFabApiError::ErrorCode),
                           Field("errorMessage", &PlayFabApiError::ErrorMessage),
                           Field("errorHash", &PlayFabApiError::ErrorHash),
                           Field("errorDetails", &PlayFabApiError::ErrorDetails));
  }
};

} // namespace Marivel
