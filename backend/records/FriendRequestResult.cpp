/*
 * Looks into the optional error of a friend request.
 */
#include "backend/records/FriendRequestResult.h"

namespace Marivel {

// Null Error means no refusal, so it is tested before the call through it.
bool FriendRequestResult::IsAlreadyFriends() const {
  return Error != nullptr && Error->ApiErrorCode() == PlayFabApiError::ALREADY_FRIENDS_ERROR_CODE;
}

std::string FriendRequestResult::ToString() const { return "Error: " + (Error ? Error->ToString() : std::string()); }

} // namespace Marivel
