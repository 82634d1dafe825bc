/*
 * Converts vectors and colours to and from JSON objects with one number per channel. The six
 * converter methods only list channel names with values or targets; the two shared helpers do the
 * checks and the work.
 */
#include "foundation/tables/TableJsonConverters.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace Common::Serialization {
namespace {

using Channel = std::pair<const char*, float*>;

// Writes straight into the targets, one by one. For {"x":1,"y":"a"} x is already 1 when y throws,
// so after an exception the value may be half read.
void ReadChannels(const Json& json, std::initializer_list<Channel> channels, const char* what) {
  if (!json.is_object()) {
    // The replace handler keeps dump from throwing its own error on invalid UTF-8, so the caller
    // gets the JsonException.
    throw JsonException(std::string("Cannot read a ") + what + ": expected an object, got " +
                        json.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  for (const auto& [name, target] : channels) {
    const auto found = json.find(name);
    if (found == json.end()) {
      continue;
    }
    // Integers pass as well as decimals, but a present null is refused; only an absent key keeps
    // the old value.
    if (!found->is_number()) {
      throw JsonException(std::string("Cannot read ") + what + "." + name + ": expected a number");
    }
    *target = found->get<float>();
  }
}

Json WriteChannels(std::initializer_list<std::pair<const char*, float>> channels) {
  Json object = Json::object();
  for (const auto& [name, value] : channels) {
    // Stops NaN and infinity here, since the JSON library would dump them as null, which
    // ReadChannels refuses.
    if (!std::isfinite(value)) {
      throw JsonException(std::string("Cannot write ") + name + ": JSON has no NaN or infinity");
    }
    object[name] = detail::FloatForJson(value);
  }
  return object;
}

} // namespace

Json JsonConverter<engine::Vector2>::Write(const engine::Vector2& value) {
  return WriteChannels({{"x", value.x}, {"y", value.y}});
}
void JsonConverter<engine::Vector2>::Read(const Json& json, engine::Vector2& value) {
  ReadChannels(json, {{"x", &value.x}, {"y", &value.y}}, "Vector2");
}

Json JsonConverter<engine::Vector3>::Write(const engine::Vector3& value) {
  return WriteChannels({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}
void JsonConverter<engine::Vector3>::Read(const Json& json, engine::Vector3& value) {
  ReadChannels(json, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}}, "Vector3");
}

Json JsonConverter<engine::Color>::Write(const engine::Color& value) {
  return WriteChannels({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}
void JsonConverter<engine::Color>::Read(const Json& json, engine::Color& value) {
  ReadChannels(json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}}, "Color");
}

} // namespace Common::Serialization
