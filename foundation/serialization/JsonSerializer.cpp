/*
 * Checks, parses, cleans and prints JSON trees for the templates in the header. Parse measures the
 * nesting before the parser runs, and both Parse and Print turn the library's exceptions into
 * JsonException, so callers have one type to catch.
 */
#include "foundation/serialization/JsonSerializer.h"

#include <array>
#include <string>
#include <utility>

namespace Common::Serialization {

bool JsonSerializer::NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Depth counts open brackets, not their total: with limit 2, "[[],[]]" passes and "[[["
      // stops at the third.
      if (++depth > limit) {
        return true;
      }
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return false;
}

void JsonSerializer::StripDeserializationMetadata(Json& data) {
  while (data.is_object()) {
    const auto content = data.find("$content");
    if (content == data.end()) {
      break;
    }
    // The content lives inside data, so it is moved out before data is replaced. Keys beside
    // "$content" go with the wrapper.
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
  if (NestsDeeperThan(text, MaxDepth)) {
    throw JsonException("Cannot parse JSON: nested deeper than " + std::to_string(MaxDepth) + " levels");
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    throw JsonException(std::string("Cannot parse JSON: ") + e.what());
  }
}

std::string JsonSerializer::Print(const Json& tree, JsonFormat format) {
  try {
    // An indent of -1 prints everything on one line; 2 is the number of spaces per level.
    return tree.dump(format == JsonFormat::Compressed ? -1 : 2);
  } catch (const Json::exception& e) {
    throw JsonException(std::string("Cannot write JSON: ") + e.what());
  }
}

} // namespace Common::Serialization
