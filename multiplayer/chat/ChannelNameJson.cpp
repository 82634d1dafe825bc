/*
 * Turns a channel record into its compact JSON name and back.
 */
#include "multiplayer/chat/ChannelNameJson.h"

#include "foundation/serialization/JsonSerializer.h"

namespace Marivel {

using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;

std::string ChannelNameJson::ToJson() const { return JsonSerializer::Serialize(*this, JsonFormat::Compressed); }

std::optional<ChannelNameJson> ChannelNameJson::FromJson(const std::string& json) {
  // A plain channel name that is not JSON gives nullopt instead of an exception, so ChatGui can
  // fall back to the raw name.
  try {
    return JsonSerializer::Deserialize<ChannelNameJson>(json);
  } catch (const Common::Serialization::JsonException&) {
    return std::nullopt;
  }
}

} // namespace Marivel
