#pragma once

#include "foundation/serialization/JsonField.h"

#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// The custom data of a room invite push: the realtime room to join, under its short key "CDR".
struct CustomDataRoom {
  std::string Room;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("CDR", &CustomDataRoom::Room));
  }

  // "Room: {0}"
  std::string ToString() const { return "Room: " + Room; }
  // The record of a custom-data text; also read under the long key {"Room": ...}. Nothing when the
  // text names no room.
  static std::optional<CustomDataRoom> FromJson(const std::string& text);
};

} // namespace Marivel
