#pragma once

#include "foundation/serialization/JsonField.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// The room invite as the backend writes it into tag 0 of a friend record (the same tag holds the
// friend request, whose keys are ignored here). No room: the tag holds no invite.
struct RoomInviteInfo {
  std::int64_t Time = 0;
  bool IsExpired = false;
  int Count = 0;
  std::optional<std::string> Room;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using R = RoomInviteInfo;
    return std::make_tuple(Field("Time", &R::Time), Field("IsExpired", &R::IsExpired), Field("Count", &R::Count),
                           Field("Room", &R::Room));
  }

  // An empty record (no room) for a tag that cannot be read.
  static RoomInviteInfo FromTag(const std::string& tag);
};

// One listed invite: the friend who sent it and the invite read from their tag.
struct RoomInviteData {
  std::string SenderId;
  std::string SenderName;
  RoomInviteInfo Tags;

  RoomInviteData() = default;
  RoomInviteData(std::string senderId, std::string senderName, const std::string& tag)
      : SenderId(std::move(senderId)), SenderName(std::move(senderName)), Tags(RoomInviteInfo::FromTag(tag)) {}
};

} // namespace Marivel
