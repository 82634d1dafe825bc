#pragma once

#include "battle/hp/HPLevelSettings.h"
#include "foundation/serialization/JsonField.h"
#include "progression/rewards/PlayFabPrice.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Marivel {

// The title file "HPSettings": the price of one restoration and the HP rules by player level.
struct HPSettings {
  PlayFabPrice RestorePrice;
  std::vector<HPLevelSettings> Levels;

  // The last entry, in file order, whose Level is at most `level`; null when none is.
  const HPLevelSettings* GetSettingsForLevel(int level) const;
  // "RestorePrice: {0}, Levels: {1}" (entries joined by a blank).
  std::string ToString() const;

  // The file's text; nullopt (logged) when it is missing or cannot be read.
  static std::optional<HPSettings> FromJson(const std::optional<std::string>& json);

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("RestorePrice", &HPSettings::RestorePrice), Field("Levels", &HPSettings::Levels));
  }
};

} // namespace Marivel
