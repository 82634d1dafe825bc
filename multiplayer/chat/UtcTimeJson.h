#pragma once

#include "engine/time/DateTimeText.h"
#include "foundation/serialization/JsonConverter.h"
#include "foundation/serialization/JsonException.h"

#include <chrono>
#include <string>

// A UTC time in chat records: ISO 8601 text with seven decimals of the second and a "Z".
template <>
struct Common::Serialization::JsonConverter<std::chrono::system_clock::time_point> {
  static Json Write(const std::chrono::system_clock::time_point& value) { return engine::DateTimeText::FormatIso(value); }
  static void Read(const Json& json, std::chrono::system_clock::time_point& value) {
    if (!json.is_string()) {
      throw JsonException("a UTC time must be ISO 8601 text");
    }
    const auto parsed = engine::DateTimeText::ParseIso(json.get<std::string>());
    if (!parsed) {
      throw JsonException("not a UTC time: " + json.get<std::string>());
    }
    value = *parsed;
  }
};
