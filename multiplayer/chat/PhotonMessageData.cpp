/*
 * Turns a chat message into compact JSON and back. FromJson repairs and checks the parsed tree
 * before the typed read, and answers unusable input with nullopt.
 */
#include "multiplayer/chat/PhotonMessageData.h"

#include "foundation/serialization/JsonSerializer.h"

namespace Marivel {

using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;

std::string PhotonMessageData::ToJson() const { return JsonSerializer::Serialize(*this, JsonFormat::Compressed); }

std::optional<PhotonMessageData> PhotonMessageData::FromJson(const std::string& json) {
  try {
    // Null target keys are what a public message may carry: read them as empty.
    auto tree = JsonSerializer::Parse(json);
    if (!tree.is_object()) {
      return std::nullopt;
    }
    // DateUtc is not in this list, so a null date is left as it is. A null PlayFabId becomes empty
    // and passes the key check below.
    for (const char* key : {"PlayerName", "PlayFabId", "TargetName", "TargetId", "Message"}) {
      if (const auto found = tree.find(key); found != tree.end() && found->is_null()) {
        *found = "";
      }
    }
    if (!tree.contains("PlayFabId") || !tree.contains("DateUtc")) {
      return std::nullopt;
    }
    return JsonSerializer::DeserializeTree<PhotonMessageData>(tree);
  } catch (const Common::Serialization::JsonException&) {
    return std::nullopt;
  }
}

} // namespace Marivel
