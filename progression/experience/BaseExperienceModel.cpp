/*
 * Keeps a level and a cumulative experience and answers questions about them from the rows
 * GetRecords supplies. The setters store one value and raise its event without deriving the other,
 * so an owner sets both. AddExperience is the path that works out the level from the experience.
 * The display methods build on the virtual name and maximum, so a variant changes the texts by
 * overriding those.
 */
#include "progression/experience/BaseExperienceModel.h"

#include "engine/core/Debug.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Marivel {

std::string BaseExperienceModel::ToString() const {
  return "Level: " + std::to_string(Level) + ", Experience: " + std::to_string(Experience);
}

int BaseExperienceModel::GetMaxPossibleLevel() const {
  const auto rows = GetRecords();
  if (rows.empty()) {
    engine::Debug::LogError("Experience model: no leveling rows; answering the current level " + std::to_string(Level));
    return Level;
  }
  // Scans for the largest Id, so the rows may come in any order.
  int highest = rows.front().Id;
  for (const auto& row : rows) {
    highest = std::max(highest, row.Id);
  }
  return highest;
}

std::string BaseExperienceModel::GetDisplayNamePrefix() const {
  return Localization::LocalizationManager::GetLocalizedString("CHARACTERLEVELINGRESULTPOPUP_CHARACTERLEVELTEXT") + " ";
}

std::string BaseExperienceModel::GetDisplayName(int level) const {
  const auto rows = GetRecords();
  for (const auto& row : rows) {
    if (row.Id == level) {
      return std::to_string(level);
    }
  }
  // A level without a row is shown as the maximum, which a variant may cap below its last row.
  return std::to_string(GetMaxPossibleLevel());
}

void BaseExperienceModel::AddExperience(int amount, const std::function<void()>& /*callback*/) {
  if (amount <= 0) {
    return;
  }
  Experience += amount;
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::CollectExp, amount);
  auto rows = GetRecords();
  // With the highest level first, the first affordable row is the level reached, even across
  // several levels. With rows 1, 2 and 3 requiring 0, 100 and 250, going from 90 to 260 experience
  // lands on 3 directly.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Id > b.Id; });
  const auto reached =
      std::find_if(rows.begin(), rows.end(), [this](const auto& row) { return row.RequiredExperience <= Experience; });
  if (reached == rows.end() || reached->Id == Level) {
    return;
  }
  // Level must be set before the hook runs, because PlayerExperienceModel broadcasts it from
  // there.
  Level = reached->Id;
  OnExperienceAdded(*reached);
  OnExperienceAmountChangedEvent.Invoke();
  OnLevelChangedEvent.Invoke(Level);
}

void BaseExperienceModel::OnExperienceAdded(const BaseLevelingUpData& /*row*/) {}

void BaseExperienceModel::SetLevel(int level) {
  Level = level;
  OnLevelChangedEvent.Invoke(level);
}

void BaseExperienceModel::SetExperience(int experience) {
  Experience = experience;
  OnExperienceAmountChangedEvent.Invoke();
}

int BaseExperienceModel::GetExperienceLeftForLevel(int level) const {
  const int required = GetRequiredExperienceForLevel(level);
  if (required < 0) {
    engine::Debug::LogError("Experience model: no row for level " + std::to_string(level));
    return 0;
  }
  // Requirements are cumulative: 250 required with 180 earned leaves 70. The result is negative
  // once the experience is past the level.
  return required - Experience;
}

int BaseExperienceModel::GetRequiredExperienceForLevel(int level) const {
  for (const auto& row : GetRecords()) {
    if (row.Id == level) {
      return row.RequiredExperience;
    }
  }
  return -1;
}

std::string BaseExperienceModel::GetTransitionString(engine::Color color, int startLevel, int endLevel) const {
  const auto channel = [](float value) {
    // Clamping keeps a channel within 0 to 255, hence two hex digits; 0.5 becomes 128, written 80.
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  // Eight hex digits and the terminating zero.
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
  std::string text =
      "<color=#" + std::string(hex) + ">" + GetDisplayNamePrefix() + "</color>" + GetDisplayName(startLevel);
  if (startLevel == endLevel) {
    return text;
  }
  // The first ">" closes the tag and the second is the visible arrow, so levels 4 and 5 read "4 >
  // 5" after the prefix.
  return text + "<color=#" + std::string(hex) + "> > " + GetDisplayName(endLevel) + "</color>";
}

} // namespace Marivel
