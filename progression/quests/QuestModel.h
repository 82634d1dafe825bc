/*
 * Plain data for one quest plus the table that maps it to its serialized form. The quest database
 * shares instances by pointer, so a change made through SetGoalReports is seen by every holder of
 * that quest. GoalReports is copied into a progress record when the first report arrives, and from
 * then on the record's copy decides when the quest is done.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/QuestType.h"
#include "progression/levels/GameLevelReward.h"
#include "progression/quests/QuestsNames.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// One quest definition (title file "Quests").
class QuestModel {
public:
  int Id = 0;
  std::string QuestId;
  std::string DisplayName;
  // The member takes the name of its type, so the type has to be written with its full namespace
  // here.
  Data::TableDatabase::Records::QuestType QuestType = Data::TableDatabase::Records::QuestType::Regular;
  QuestsNames QuestName = QuestsNames::LevelUpLevel2;
  std::string Description;
  int MinLevel = 0;
  int MaxLevel = 0;
  float Duration = 0.0f;
  int GoalReports = 0;
  std::vector<GameLevelReward> Rewards;
  std::string IconAddressable;
  // Optional, so an absent list stays distinct from an empty one.
  std::optional<std::vector<int>> TutorialsToUnlock;
  std::optional<std::vector<GameMode>> GameModesToUnlock;

  void SetGoalReports(int value) { GoalReports = value; }
  // Whether the quest applies now: modes unlocked, tutorials done (while tutorials are on), level in range.
  bool IsValid() const;
  // Completes the quest through the registered quests service.
  void CompleteQuest(std::function<void()> callback) const;

  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using Q = QuestModel;
    // Keys and member pointers are paired here; a member left out of this tuple is not part of the
    // serialized form.
    return std::make_tuple(
        Field("Id", &Q::Id), Field("QuestId", &Q::QuestId), Field("DisplayName", &Q::DisplayName),
        Field("QuestType", &Q::QuestType), Field("QuestName", &Q::QuestName), Field("Description", &Q::Description),
        Field("MinLevel", &Q::MinLevel), Field("MaxLevel", &Q::MaxLevel), Field("Duration", &Q::Duration),
        Field("GoalReports", &Q::GoalReports), Field("Rewards", &Q::Rewards),
        Field("IconAddressable", &Q::IconAddressable), Field("TutorialsToUnlock", &Q::TutorialsToUnlock),
        Field("GameModesToUnlock", &Q::GameModesToUnlock));
  }
};

} // namespace Marivel
