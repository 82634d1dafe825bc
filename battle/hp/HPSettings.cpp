/*
 * Picks the HP rules for a player level, prints the settings and parses them from JSON, turning
 * missing or malformed text into nullopt.
 */
#include "battle/hp/HPSettings.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonException.h"
#include "foundation/serialization/JsonSerializer.h"

namespace Marivel {

const HPLevelSettings* HPSettings::GetSettingsForLevel(int level) const {
  const HPLevelSettings* found = nullptr;
  for (const auto& entry : Levels) {
    // Later matches overwrite earlier ones, so entries should ascend by Level: with 1, 5, 10,
    // level 7 gives 5, but in the order 10, 5, 1 it gives 1.
    if (entry.Level <= level) {
      found = &entry;
    }
  }
  // Points into Levels, so it is valid only while that vector is unchanged.
  return found;
}

std::string HPSettings::ToString() const {
  std::string levels;
  for (const auto& entry : Levels) {
    if (!levels.empty()) {
      levels += ' ';
    }
    levels += entry.ToString();
  }
  return "RestorePrice: " + RestorePrice.ToString() + ", Levels: " + levels;
}

std::optional<HPSettings> HPSettings::FromJson(const std::optional<std::string>& json) {
  if (!json.has_value() || json->empty()) {
    engine::Debug::LogError("HPSettings: the title file is missing; dance HP is off");
    return std::nullopt;
  }
  try {
    return Common::Serialization::JsonSerializer::Deserialize<HPSettings>(*json);
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError(std::string("HPSettings: the title file could not be read: ") + error.what());
    return std::nullopt;
  }
}

} // namespace Marivel
