#pragma once

#include "foundation/serialization/JsonField.h"

#include <optional>
#include <string>
#include <tuple>

namespace Marivel {

// The name of a public chat channel is the compact JSON of this record: the localization key
// shown as its prefix, what makes it unique (a room's name for a lobby channel) and the colour of
// its lines as six hexadecimal digits, empty for none.
struct ChannelNameJson {
  std::string Name;
  std::string Id;
  std::string Color;

  ChannelNameJson() = default;
  explicit ChannelNameJson(std::string name) : Name(std::move(name)) {}
  ChannelNameJson(std::string name, std::string id) : Name(std::move(name)), Id(std::move(id)) {}
  ChannelNameJson(std::string name, std::string id, std::string color)
      : Name(std::move(name)), Id(std::move(id)), Color(std::move(color)) {}

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Name", &ChannelNameJson::Name), Field("Id", &ChannelNameJson::Id),
                           Field("Color", &ChannelNameJson::Color));
  }

  std::string ToJson() const;
  static std::optional<ChannelNameJson> FromJson(const std::string& json);
};

} // namespace Marivel
