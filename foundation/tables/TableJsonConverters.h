#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/serialization/JsonConverter.h"

// Vectors and colours in table rows are objects of their float channels:
// {"x":1,"y":2}, {"x":1,"y":2,"z":3}, {"r":1,"g":0.5,"b":0,"a":1}. Absent channels keep the default.
template <>
struct Common::Serialization::JsonConverter<engine::Vector2> {
  static Json Write(const engine::Vector2& value);
  static void Read(const Json& json, engine::Vector2& value);
};

template <>
struct Common::Serialization::JsonConverter<engine::Vector3> {
  static Json Write(const engine::Vector3& value);
  static void Read(const Json& json, engine::Vector3& value);
};

template <>
struct Common::Serialization::JsonConverter<engine::Color> {
  static Json Write(const engine::Color& value);
  static void Read(const Json& json, engine::Color& value);
};
