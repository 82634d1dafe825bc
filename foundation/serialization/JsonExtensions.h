#pragma once

#include "foundation/serialization/JsonSerializer.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Common::Serialization {

// Reading one key of a backend data dictionary (records with a `Value` text) or of a plain
// dictionary of JSON texts. Every form throws JsonException on text it cannot read.
class JsonExtensions {
public:
  JsonExtensions() = delete;

  // Deserialize of the record's Value when the key is there, else defaultValue; the callback,
  // when given, receives the value.
  template <typename T, typename Dictionary>
  requires requires(const typename Dictionary::mapped_type& record) { std::string(record.Value); }
  static T TryDeserialize(const Dictionary& data, const std::string& key, T defaultValue,
                          const std::function<void(const std::type_identity_t<T>&)>& callback) {
    const auto found = data.find(key);
    T value = found != data.end() ? JsonSerializer::Deserialize<T>(found->second.Value) : std::move(defaultValue);
    if (callback) {
      callback(value);
    }
    return value;
  }

  // Deserialize of the key's text when there, else the type's default (0, empty, nullopt).
  template <typename T, typename Dictionary>
  requires requires { typename Dictionary::mapped_type; }
  static T TryDeserialize(const Dictionary& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) {
      return T{};
    }
    if constexpr (std::is_convertible_v<const typename Dictionary::mapped_type&, std::string>) {
      return JsonSerializer::Deserialize<T>(found->second);
    } else {
      return JsonSerializer::Deserialize<T>(found->second.Value);
    }
  }

  // Deserializes the text and hands the value to the callback when one is given.
  template <typename T>
  static T TryDeserialize(const std::string& text,
                          const std::function<void(const std::type_identity_t<T>&)>& callback) {
    T value = JsonSerializer::Deserialize<T>(text);
    if (callback) {
      callback(value);
    }
    return value;
  }
};

} // namespace Common::Serialization
