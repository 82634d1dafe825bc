#pragma once

#include "backend/records/PlayFabErrorResult.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel {

// Answer of "sendFriendRequest": Error is null when the request went through.
struct FriendRequestResult {
  std::shared_ptr<PlayFabErrorResult> Error;

  // Whether the refusal says the two players are friends already (backend code 1183).
  bool IsAlreadyFriends() const;

  // "Error: {0}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Error", &FriendRequestResult::Error));
  }
};

} // namespace Marivel
