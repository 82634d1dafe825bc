#pragma once

#include <nlohmann/json.hpp>

#include <optional>

// Optional members of the wire records: an empty optional is written as null and read back from
// null or from a missing key (the records' WITH_DEFAULT readers keep the default for the latter).
namespace nlohmann {
template <typename T>
struct adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& value) {
    if (value) {
      j = *value;
    } else {
      j = nullptr;
    }
  }
  static void from_json(const json& j, std::optional<T>& value) {
    if (j.is_null()) {
      value.reset();
    } else {
      value = j.get<T>();
    }
  }
};
} // namespace nlohmann
