/*
 * Extends a local experience gain with two broadcasts, the skill and the technique of the highest
 * player row reached.
 */
#include "progression/experience/LevelingUpDataBaseExperienceModel.h"

#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "progression/leveling/ExperienceTable.h"

#include <algorithm>
#include <vector>

namespace Marivel {

void LevelingUpDataBaseExperienceModel::AddExperience(int amount, const std::function<void()>& callback) {
  // Must run first: it raises Experience, which the search below compares with the rows.
  BaseExperienceModel::AddExperience(amount, callback);
  const LevelingUpData* reached = nullptr;
  for (const auto& row : ExperienceTable::PlayerExperienceLevels()) {
    // Keeps the highest Id among the affordable rows, so the table order does not matter.
    if (row.RequiredExperience <= Experience && (reached == nullptr || row.Id > reached->Id)) {
      reached = &row;
    }
  }
  if (reached == nullptr) {
    return;
  }
  auto& bus = Common::EventsSystem::EventHolder<GameEvents>::Dispatcher();
  const auto bubble = reached->DanceAttributes.BubbleAttributes();
  bus.Broadcast(GameEvents::SkillAttributeChanged, bubble.Skill());
  bus.Broadcast(GameEvents::TechniqueAttributeChanged, bubble.Technique());
}

} // namespace Marivel
