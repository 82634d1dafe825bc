/*
 * Works out which of a level's additional rewards a battle earned. GetResult goes through the
 * entries, picks a check by the range of the id and collects the ids that pass. The stats and the
 * level are held by reference, so both must outlive this object.
 */
#include "battle/manager/AdditionalRewardsAchievements.h"

#include "foundation/common/EnumNames.h"

#include <charconv>

namespace Marivel {

bool AdditionalRewardsAchievements::SameDifficulty(StageDifficulty difficulty) const {
  return difficulty == levelInfo.StageMusicInfo.Difficulty;
}

bool AdditionalRewardsAchievements::RattingAchievement(std::string_view letter, StageDifficulty difficulty) const {
  if (!SameDifficulty(difficulty)) {
    return false;
  }
  // A value that names no letter asks for letter 0, which every letter (and no letter) meets.
  const auto needed = Common::ParseEnumName<RatingLetters>(letter);
  // Letters are compared by enum order, so a better letter must have a higher value.
  return !needed.has_value() || battleStatsInfo.Letter() >= *needed;
}

bool AdditionalRewardsAchievements::ComboAchievement(std::string_view comboCount, StageDifficulty difficulty) const {
  if (!SameDifficulty(difficulty)) {
    return false;
  }
  int needed = 0;
  const auto* end = comboCount.data() + comboCount.size();
  const auto [ptr, error] = std::from_chars(comboCount.data(), end, needed);
  // The whole text must be a number that fits an int: "50" gives 50, while "50x" leaves a rest and
  // fails.
  if (error != std::errc{} || ptr != end || comboCount.empty()) {
    return false;
  }
  return battleStatsInfo.MaxCombo >= needed;
}

bool AdditionalRewardsAchievements::MaxComboAchievement(StageDifficulty difficulty) const {
  // With a total count of 120, a combo of 120 passes and 119 does not.
  return SameDifficulty(difficulty) && battleStatsInfo.MaxCombo == battleStatsInfo.TotalCount();
}

std::vector<int> AdditionalRewardsAchievements::GetResult() const {
  std::vector<int> earned;
  for (const AdditionalRewardData& entry : levelInfo.AdditionalRewards) {
    const int id = entry.AchievementId;
    bool got = false;
    // An id outside the three ranges, such as 99 or 400, is never earned.
    if (id >= 100 && id <= 199) {
      got = RattingAchievement(entry.Value, entry.Difficulty);
    } else if (id >= 200 && id <= 299) {
      got = ComboAchievement(entry.Value, entry.Difficulty);
    } else if (id >= 300 && id <= 399) {
      got = MaxComboAchievement(entry.Difficulty);
    }
    if (got) {
      earned.push_back(id);
    }
  }
  return earned;
}

} // namespace Marivel
