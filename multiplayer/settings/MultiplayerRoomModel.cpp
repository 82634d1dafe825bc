/*
 * Works out which levels a room category offers and picks one at random. GetAvailableLevelIds
 * filters LevelIds through the level database and both optional lists, and GetRandomLevelId draws
 * from that result or falls back to the unfiltered ids.
 */
#include "multiplayer/settings/MultiplayerRoomModel.h"

#include "engine/random/Random.h"
#include "foundation/common/EnumNames.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"

#include <algorithm>

namespace Marivel {
namespace {

template <typename T>
bool Offers(const std::optional<std::vector<T>>& list, T value) {
  // An absent list offers everything, but a list that is present and empty offers nothing.
  return !list || std::find(list->begin(), list->end(), value) != list->end();
}

int RandomElement(const std::vector<int>& ids) {
  if (ids.empty()) {
    return 0;
  }
  return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

template <typename T>
std::string Joined(const std::vector<T>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) {
      text += " ";
    }
    if constexpr (std::is_enum_v<T>) {
      text += Common::EnumName(values[i]);
    } else {
      text += std::to_string(values[i]);
    }
  }
  return text;
}

} // namespace

std::string MultiplayerRoomModel::LocalizedName() const {
  return Localization::LocalizationManager::GetLocalizedString(RoomName);
}

std::vector<int> MultiplayerRoomModel::GetAvailableLevelIds() const {
  std::vector<int> result;
  for (const int id : LevelIds) {
    const auto level = LevelsDatabase::GetLevelById(id);
    // An id unknown to the database is skipped before its level is read.
    if (level && Offers(AvailableQTETypes, level->QTEType) &&
        Offers(AvailableDifficultyLevels, level->StageMusicInfo.Difficulty)) {
      result.push_back(id);
    }
  }
  return result;
}

int MultiplayerRoomModel::GetRandomLevelId() const {
  const std::vector<int> available = GetAvailableLevelIds();
  // A filter that leaves nothing does not block the draw: with LevelIds 4 and 7 and no match, one
  // of those two is still returned.
  return RandomElement(available.empty() ? LevelIds : available);
}

std::vector<int> MultiplayerRoomModel::GetAvailableLevelIdsOnlyByMode(QTEType mode) const {
  // Neither the database nor the difficulty list is consulted, so the result can hold ids that
  // GetAvailableLevelIds leaves out.
  return Offers(AvailableQTETypes, mode) ? LevelIds : std::vector<int>{};
}

std::string MultiplayerRoomModel::ToString() const {
  // An absent list prints the same as an empty one.
  return "RoomName: " + RoomName + ", MinPowerToEnter: " + std::to_string(MinPowerToEnter) +
         ", MaxPowerToEnter: " + std::to_string(MaxPowerToEnter) + ", LevelIds: " + Joined(LevelIds) +
         ", Available QTE types: " + Joined(AvailableQTETypes.value_or(std::vector<QTEType>{})) +
         ", Available difficulty levels " + Joined(AvailableDifficultyLevels.value_or(std::vector<StageDifficulty>{}));
}

} // namespace Marivel
