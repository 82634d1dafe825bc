/*
 * Turns C++ values into JSON trees and back, with the rule for each type chosen at compile time.
 * ToJson and FromJson are mirrored chains of type tests that call themselves for elements, map
 * values and record fields, so any nesting of supported types works. Reading also passes a
 * JsonPath down the recursion, which lets a failure name the exact place in the input. Failures
 * leave as JsonException through Fail, or from a type's own converter.
 */
#pragma once

#include "foundation/common/EnumNames.h"
#include "foundation/common/TypeName.h"
#include "foundation/serialization/JsonException.h"
#include "foundation/serialization/JsonField.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Common::Serialization {

// Keys keep the order records declare them in.
using Json = nlohmann::ordered_json;

// Hook for a type the built-in rules do not cover: specialise with
//   static Json Write(const T& value);
//   static void Read(const Json& json, T& value);   // throws JsonException on bad input
template <typename T>
struct JsonConverter;

// The general JsonConverter is declared but never defined, so a type without a specialization
// simply fails this test and moves on to the built-in rules.
template <typename T>
concept HasJsonConverter = requires(const T& value, const Json& json, T& out) {
  { JsonConverter<T>::Write(value) } -> std::convertible_to<Json>;
  JsonConverter<T>::Read(json, out);
};

// A record: a class with a static Fields() list of Field(key, member) entries.
template <typename T>
concept JsonRecord = requires {
  T::Fields();
};

namespace detail {

template <typename T>
inline constexpr bool IsOptional = false;
template <typename T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <typename T>
inline constexpr bool IsSharedPtr = false;
template <typename T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

template <typename T>
inline constexpr bool IsStdArray = false;
template <typename T, std::size_t N>
inline constexpr bool IsStdArray<std::array<T, N>> = true;

template <typename T>
concept Map = requires {
  typename T::key_type;
  typename T::mapped_type;
};
// Maps also have key_type and insert, so they are ruled out first.
template <typename T>
concept Set = !Map<T> && requires(T & set, typename T::value_type value) {
  typename T::key_type;
  set.insert(value);
};
// std::string has push_back and begin too; without the exclusion it would count as a list of
// characters.
template <typename T>
concept Sequence = !std::is_same_v<T, std::string> && requires(T & list, typename T::value_type value) {
  list.push_back(value);
  list.begin();
};

// Where in the text a value sits, built into words only when something fails.
struct JsonPath {
  // Points to the caller's path object, normally on the stack, and key is only a view. A path is
  // therefore good only during the call it is passed to and must not be stored. In return, a
  // successful read builds no path text.
  const JsonPath* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;
  bool isIndex = false;

  JsonPath Child(std::string_view childKey) const { return JsonPath{this, childKey, 0, false}; }
  JsonPath Item(std::size_t childIndex) const { return JsonPath{this, {}, childIndex, true}; }

  // Builds the text from the root down: Child("items"), then Item(2), then Child("id") gives
  // "$.items[2].id".
  std::string Text() const {
    std::string text = parent == nullptr ? std::string("$") : parent->Text();
    if (parent == nullptr) {
      return text;
    }
    return isIndex ? text + "[" + std::to_string(index) + "]" : text + "." + std::string(key);
  }
};

[[noreturn]] inline void Fail(const JsonPath& path, const std::string& expected, const Json& json) {
  // The replace handler keeps dump from throwing on invalid UTF-8, which would hide the real
  // error.
  std::string found = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Long values are cut to 57 bytes plus three dots, so at most 60 bytes of the input reach the
  // message.
  if (found.size() > 60) {
    found = found.substr(0, 57) + "...";
  }
  throw JsonException("Cannot read " + path.Text() + ": expected " + expected + ", got " + found);
}

// Shortest decimal form that reads back as the same float, so 0.1f is written as 0.1.
inline double FloatForJson(float value) {
  // Widening 0.1f directly would give 0.10000000149011612. Going through the shortest text gives
  // the double nearest to 0.1 instead. to_chars writes no terminating zero, hence the string built
  // from the written range before strtod.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

// Object keys in JSON are text, so other key types are turned into it here; ReadKey does the
// reverse.
template <typename T>
std::string KeyText(const T& key) {
  if constexpr (std::is_same_v<T, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<T>) {
    return Common::EnumName(key);
  } else {
    static_assert(std::is_integral_v<T>, "map keys are text, integers or enums");
    return std::to_string(key);
  }
}

// "$content" wraps a value in the old save format; the value inside is what counts.
inline const Json& Unwrapped(const Json& json) {
  const Json* node = &json;
  // Wrappers can be nested: {"$content": {"$content": 5}} yields 5. Keys beside "$content" are
  // passed over, and the result refers into the input, so it lives only as long as that does.
  while (node->is_object()) {
    const auto content = node->find("$content");
    if (content == node->end()) {
      break;
    }
    node = &*content;
  }
  return *node;
}

// Declared ahead because ReadKey calls FromJson before its definition.
template <typename T>
Json ToJson(const T& value);
template <typename T>
void FromJson(const Json& json, T& value, const JsonPath& path);

// Reads a number into T only when it fits exactly. Out-of-range input fails instead of wrapping:
// 300 for an 8-bit unsigned target throws rather than becoming 44.
template <typename T>
T ReadInteger(const Json& json, const JsonPath& path) {
  const std::string expected = "an integer for " + Common::TypeName<T>();
  // Must come before the signed test, since is_number_integer is true for unsigned numbers as
  // well, and values above the int64 maximum would be misread there.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
      return static_cast<T>(number);
    }
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    // For an unsigned T the sign is tested before the cast: -1 cast to uint64 is the largest
    // uint64 and would pass the upper limit of a 64-bit target.
    if (std::is_signed_v<T> ? (number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                               number <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                            : (number >= 0 && static_cast<std::uint64_t>(number) <=
                                                  static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
      return static_cast<T>(number);
    }
  } else if (json.is_number_float()) {
    // 3.0 is an integer written by a writer that only knows doubles.
    const double number = json.get<double>();
    // The upper limit is max + 1, exclusive, because a double cannot hold the 64-bit maximum:
    // 9223372036854775807 rounds up to 9223372036854775808, which a plain "<= max" would let
    // through. NaN fails the trunc comparison, and infinity fails the range.
    if (std::trunc(number) == number && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
        number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0) {
      return static_cast<T>(number);
    }
  }
  Fail(path, expected, json);
}

template <typename T>
T ReadKey(const std::string& text, const JsonPath& path) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_enum_v<T>) {
    T value{};
    // Goes through the enum rule of FromJson, so a key may be a member name or a number in text
    // form.
    FromJson(Json(text), value, path);
    return value;
  } else {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole key must be used up: "12a", an empty key and a number too large for T all fail.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      Fail(path, "an integer key", Json(text));
    }
    return value;
  }
}

// The first matching branch wins, so the order matters. A JsonConverter overrides every built-in
// rule, and Json itself is caught early because its push_back and begin would make it a Sequence.
template <typename T>
Json ToJson(const T& value) {
  if constexpr (HasJsonConverter<T>) {
    return JsonConverter<T>::Write(value);
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (Common::NamedEnum<T>) {
      return Json(Common::EnumName(value));
    } else {
      return Json(static_cast<std::underlying_type_t<T>>(value));
    }
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    // The library would write NaN and infinity as null, losing the value without a word, so they
    // are refused here.
    if (!std::isfinite(value)) {
      throw JsonException("Cannot write " + std::to_string(value) + ": JSON has no NaN or infinity");
    }
    if constexpr (std::is_same_v<T, float>) {
      return Json(FloatForJson(value));
    } else {
      return Json(static_cast<double>(value));
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsOptional<T> || IsSharedPtr<T>) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (Map<T>) {
    Json object = Json::object();
    for (const auto& [key, item] : value) {
      object[KeyText(key)] = ToJson(item);
    }
    return object;
  } else if constexpr (IsStdArray<T> || Set<T> || Sequence<T>) {
    Json array = Json::array();
    for (const auto& item : value) {
      // The cast fixes the deduced type to the element type even where a container hands out a
      // proxy, as std::vector<bool> may.
      array.push_back(ToJson(static_cast<const typename T::value_type&>(item)));
    }
    return array;
  } else if constexpr (JsonRecord<T>) {
    Json object = Json::object();
    // The fold over the comma operator runs left to right, so keys are added in the order Fields()
    // lists them.
    std::apply(
        [&](const auto&... fields) { ((object[std::string(fields.name)] = ToJson(value.*(fields.member))), ...); },
        T::Fields());
    return object;
  } else {
    // The condition depends on T, so it fires only when a type really reaches this branch.
    static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields() or a JsonConverter");
  }
}

template <typename T>
void FromJson(const Json& input, T& value, const JsonPath& path) {
  // Unwrapping happens at every level of the recursion, so a wrapper may surround any nested
  // value.
  const Json& json = Unwrapped(input);
  if constexpr (HasJsonConverter<T>) {
    // The converter is not given the path, so its errors carry only the position it words itself.
    JsonConverter<T>::Read(json, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    // bool is also an integral type, so this branch stands before the integer one; 0 and 1 are
    // refused here.
    if (!json.is_boolean()) {
      Fail(path, "true or false", json);
    }
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    // Member names are what we write; numbers are read too, as older data holds them.
    using Underlying = std::underlying_type_t<T>;
    if (json.is_string()) {
      const auto& text = json.get_ref<const std::string&>();
      if constexpr (Common::NamedEnum<T>) {
        if (const auto named = Common::ParseEnumName<T>(text)) {
          value = *named;
          return;
        }
      }
      // Text that is no known name may still be a number in quotes: "2" is read as 2, while "2x"
      // goes on to Fail.
      Underlying number{};
      const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
      if (result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty()) {
        value = static_cast<T>(number);
        return;
      }
      Fail(path, "a " + Common::TypeName<T>() + " name", json);
    }
    if (!json.is_number()) {
      Fail(path, "a " + Common::TypeName<T>() + " name", json);
    }
    // The number is checked against the range of the underlying type, not against the list of
    // members.
    value = static_cast<T>(ReadInteger<Underlying>(json, path));
  } else if constexpr (std::is_integral_v<T>) {
    value = ReadInteger<T>(json, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) {
      Fail(path, "a number", json);
    }
    value = static_cast<T>(json.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (json.is_null()) {
      value.clear();
    } else if (json.is_string()) {
      value = json.get<std::string>();
    } else {
      Fail(path, "text", json);
    }
  } else if constexpr (IsOptional<T>) {
    if (json.is_null()) {
      value.reset();
    } else {
      // Read into a fresh item, so nothing of the old content is merged in, and value stays as it
      // was when the inner read throws.
      typename T::value_type item{};
      FromJson(json, item, path);
      value = std::move(item);
    }
  } else if constexpr (IsSharedPtr<T>) {
    if (json.is_null()) {
      value.reset();
    } else {
      // A new object is made rather than the old one overwritten, so other holders of the previous
      // pointer see no change.
      auto item = std::make_shared<typename T::element_type>();
      FromJson(json, *item, path);
      value = std::move(item);
    }
  } else if constexpr (Map<T>) {
    if (!json.is_object()) {
      Fail(path, "an object", json);
    }
    // Collected apart and moved in at the end: old entries are replaced, not merged, and a failing
    // entry leaves value untouched.
    T result;
    for (const auto& [key, item] : json.items()) {
      const JsonPath itemPath = path.Child(key);
      typename T::mapped_type mapped{};
      FromJson(item, mapped, itemPath);
      // Different texts can give the same key, such as "1" and "01" for an integer; the later
      // entry then wins.
      result.insert_or_assign(ReadKey<typename T::key_type>(key, itemPath), std::move(mapped));
    }
    value = std::move(result);
  } else if constexpr (IsStdArray<T>) {
    // The size is part of the type, so a shorter or longer array is an error. Elements are filled
    // in place, so a failure at index 2 leaves the first two already changed.
    if (!json.is_array() || json.size() != value.size()) {
      Fail(path, "an array of " + std::to_string(value.size()), json);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      FromJson(json[i], value[i], path.Item(i));
    }
  } else if constexpr (Set<T> || Sequence<T>) {
    if (!json.is_array()) {
      Fail(path, "an array", json);
    }
    T result;
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      FromJson(json[i], item, path.Item(i));
      if constexpr (Set<T>) {
        // A std::set drops repeats: [1, 1, 2] gives two elements.
        result.insert(std::move(item));
      } else {
        result.push_back(std::move(item));
      }
    }
    value = std::move(result);
  } else if constexpr (JsonRecord<T>) {
    // Absent keys keep the record's defaults; keys it does not have are ignored.
    if (!json.is_object()) {
      Fail(path, "an object for " + Common::TypeName<T>(), json);
    }
    std::apply(
        [&](const auto&... fields) {
          (
              [&] {
                // Only a missing key keeps the default. A key holding null is still passed on, so
                // null for an int field throws. Fields are filled in place, and those read before
                // a failure keep their new values.
                const auto found = json.find(std::string(fields.name));
                if (found != json.end()) {
                  FromJson(*found, value.*(fields.member), path.Child(fields.name));
                }
              }(),
              ...);
        },
        T::Fields());
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields() or a JsonConverter");
  }
}

} // namespace detail
} // namespace Common::Serialization
