/*
 * Turns the JSON text of a friend record's tag into a request and derives its date, state and log
 * text; text that cannot be parsed gives no request instead of an exception.
 */
#include "multiplayer/friends/PendingFriendRequest.h"

#include "engine/time/DateTimeText.h"
#include "foundation/serialization/JsonSerializer.h"

namespace Marivel {

std::optional<PendingFriendRequest> PendingFriendRequest::FromTag(const std::string& tag) {
  try {
    return Common::Serialization::JsonSerializer::Deserialize<PendingFriendRequest>(tag);
  } catch (const Common::Serialization::JsonException&) {
    return std::nullopt;
  }
}

std::chrono::system_clock::time_point PendingFriendRequest::DateTime() const {
  // Time counts milliseconds from the clock's epoch: 1500 is 1.5 seconds after it.
  return std::chrono::system_clock::time_point{} + std::chrono::milliseconds(Time);
}

// Acceptance outranks direction: IsRequestee is consulted just while the request is open, and true
// means it was sent.
FriendState PendingFriendRequest::State() const {
  if (IsAccepted) {
    return FriendState::Friend;
  }
  return IsRequestee ? FriendState::RequestSent : FriendState::RequestReceived;
}

std::string PendingFriendRequest::ToString() const {
  return "FriendPlayFabId: " + FriendPlayFabId + ", Time: " + std::to_string(Time) +
         ", DateTime: " + engine::DateTimeText::FormatMilliseconds(DateTime()) +
         ", IsRequestee: " + (IsRequestee ? "True" : "False") + ", IsAccepted: " + (IsAccepted ? "True" : "False");
}

} // namespace Marivel
