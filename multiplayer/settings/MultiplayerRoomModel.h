#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/StageDifficulty.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// One room category of the multiplayer settings. RoomName is both the localization key of its
// display name and its identifier (written into created rooms as "RoomCategory").
struct MultiplayerRoomModel {
  std::string RoomName;
  std::int32_t MinPowerToEnter = 0;
  std::int32_t MaxPowerToEnter = std::numeric_limits<std::int32_t>::max();
  std::vector<int> LevelIds;
  // Absent: every marker family / every difficulty.
  std::optional<std::vector<QTEType>> AvailableQTETypes;
  std::optional<std::vector<StageDifficulty>> AvailableDifficultyLevels;

  std::string LocalizedName() const;
  // LevelIds in order whose level (known to the level database) passes both lists.
  std::vector<int> GetAvailableLevelIds() const;
  // Uniform over GetAvailableLevelIds(), over LevelIds when none is available, 0 when both are empty.
  int GetRandomLevelId() const;
  // Every id of LevelIds when the mode is offered (or every mode is); empty otherwise.
  std::vector<int> GetAvailableLevelIdsOnlyByMode(QTEType mode) const;

  // "RoomName: {0}, MinPowerToEnter: {1}, MaxPowerToEnter: {2}, LevelIds: ..., Available QTE types: ...,
  // Available difficulty levels ..."
  std::string ToString() const;

  bool operator==(const MultiplayerRoomModel&) const = default;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using M = MultiplayerRoomModel;
    return std::make_tuple(Field("RoomName", &M::RoomName), Field("MinPowerToEnter", &M::MinPowerToEnter),
                           Field("MaxPowerToEnter", &M::MaxPowerToEnter), Field("LevelIds", &M::LevelIds),
                           Field("AvailableQTETypes", &M::AvailableQTETypes),
                           Field("AvailableDifficultyLevels", &M::AvailableDifficultyLevels));
  }
};

} // namespace Marivel
