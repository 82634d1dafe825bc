#pragma once

#include "foundation/serialization/JsonField.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// Where a friend entry stands, read from its request record.
enum class FriendState { Friend, RequestSent, RequestReceived };

// The friend request as the backend writes it into tag 0 of a friend record. Keys of the room
// invite in the same tag are ignored here.
struct PendingFriendRequest {
  std::string FriendPlayFabId;
  std::int64_t Time = 0;
  bool IsRequestee = false;
  bool IsAccepted = false;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using P = PendingFriendRequest;
    return std::make_tuple(Field("FriendPlayFabId", &P::FriendPlayFabId), Field("Time", &P::Time),
                           Field("IsRequestee", &P::IsRequestee), Field("IsAccepted", &P::IsAccepted));
  }

  // Nothing for a tag that is not a readable record.
  static std::optional<PendingFriendRequest> FromTag(const std::string& tag);

  std::chrono::system_clock::time_point DateTime() const;
  FriendState State() const;
  // "FriendPlayFabId: {0}, Time: {1}, DateTime: {2}, IsRequestee: {3}, IsAccepted: {4}"
  std::string ToString() const;
};

} // namespace Marivel
