#include "foundation/serialization/JsonSerializer.h"

#include <array>
#include <utility>

namespace Common::Serialization {

void JsonSerializer::StripDeserializationMetadata(Json& data) {
  while (data.is_object()) {
    const auto content = data.find("$content");
    if (content == data.end()) {
      break;
    }
    Json inner = std::move(*content);
    data = std::move(inner);
  }
  if (!data.is_object()) {
    return;
  }
  static constexpr std::array<const char*, 4> bookkeeping = {"$ref", "$id", "$type", "$version"};
  for (const char* key : bookkeeping) {
    data.erase(key);
  }
  for (auto& [key, value] : data.items()) {
    (void)key;
    StripDeserializationMetadata(value);
  }
}

Json JsonSerializer::Parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    throw JsonException(std::string("Cannot parse JSON: ") + e.what());
  }
}

std::string JsonSerializer::Print(const Json& tree, JsonFormat format) {
  try {
    return tree.dump(format == JsonFormat::Compressed ? -1 : 2);
  } catch (const Json::exception& e) {
    throw JsonException(std::string("Cannot write JSON: ") + e.what());
  }
}

} // namespace Common::Serialization
