/*
 * Parses a friend's tag as JSON and turns a JsonException into a default record, whose unset Room
 * means no invite.
 */
#include "multiplayer/invites/RoomInviteInfo.h"

#include "foundation/serialization/JsonSerializer.h"

namespace Marivel {

RoomInviteInfo RoomInviteInfo::FromTag(const std::string& tag) {
  try {
    return Common::Serialization::JsonSerializer::Deserialize<RoomInviteInfo>(tag);
  } catch (const Common::Serialization::JsonException&) {
    return {};
  }
}

} // namespace Marivel
