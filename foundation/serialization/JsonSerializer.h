#pragma once

#include "foundation/serialization/JsonConverter.h"
#include "foundation/serialization/JsonException.h"

#include <string>
#include <string_view>

namespace Common::Serialization {

enum class JsonFormat { Indented, Compressed };

// The one way records become JSON text and back. Keys are the member names or the short names a
// record's Fields() gives; enums are written as member names (numbers are read too); absent keys
// keep the defaults, unknown keys are ignored. Every parse or conversion failure throws
// JsonException; nothing is logged here.
class JsonSerializer {
public:
  JsonSerializer() = delete;

  // Throws JsonException for a value JSON cannot hold (NaN, text that is not UTF-8).
  template <typename T>
  static std::string Serialize(const T& value, JsonFormat format) {
    Json tree = detail::ToJson(value);
    StripDeserializationMetadata(tree);
    return Print(tree, format);
  }

  // A JSON null gives an empty optional or pointer; for any other target it throws.
  template <typename T>
  static T Deserialize(std::string_view serializedState) {
    return DeserializeTree<T>(Parse(serializedState));
  }

  // The same from a tree already parsed, for a reader that looks at the tree first: the text is
  // then parsed once.
  template <typename T>
  static T DeserializeTree(const Json& tree) {
    T value{};
    detail::FromJson(tree, value, detail::JsonPath{});
    return value;
  }

  // Removes the bookkeeping keys "$ref", "$id", "$type", "$version" and unwraps "$content", in
  // the top-level object and in every object reached from it through object members. Arrays are
  // not entered: objects inside them keep what they have.
  static void StripDeserializationMetadata(Json& data);

  // Objects and arrays nested deeper than this are refused before parsing: reading, copying and
  // writing a tree recurse once per level, and text from outside must not be able to use up the
  // stack that way. No file or save of the game comes near it.
  static constexpr int MaxDepth = 128;
  // True when objects and arrays nest deeper than `limit` (brackets inside strings do not count).
  // Exact for valid JSON; invalid text fails in the parser, which builds nothing recursive.
  static bool NestsDeeperThan(std::string_view text, int limit);

  // Parses text; a syntax error, or nesting deeper than MaxDepth, throws JsonException.
  static Json Parse(std::string_view text);
  static std::string Print(const Json& tree, JsonFormat format);
};

} // namespace Common::Serialization
