/*
 * Holds one quest as a plain row: identity, texts, level bounds, duration, goal and rewards.
 * Fields() maps JSON keys to the members and the getters read them back unchanged. No check is
 * made here, for example that minLevel does not exceed maxLevel.
 */
#pragma once

#include "foundation/serialization/JsonConverter.h"
#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/QuestType.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A quest as authored data; no table holds it, the running game's quests come from the backend.
// The quest name and rewards stay in their JSON forms (text and reward list).
class QuestRecord : public Quorin::TableDatabase::Core::Record<QuestRecord> {
public:
  const std::string& QuestId() const { return questId; }
  const std::string& DisplayName() const { return displayName; }
  // The enum is written with its full namespace because this getter has the same name and hides
  // the short form inside the class.
  Marivel::Data::TableDatabase::Records::QuestType QuestType() const { return questType; }
  const std::string& QuestName() const { return questName; }
  const std::string& Description() const { return description; }
  int MinLevel() const { return minLevel; }
  int MaxLevel() const { return maxLevel; }
  float Duration() const { return duration; }
  int GoalReports() const { return goalReports; }
  const Common::Serialization::Json& Rewards() const { return rewards; }
  const std::string& QuestSprite() const { return questSprite; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // A member takes part in reading and writing only through its entry here, so a new member
    // needs one too; the key text, not the member name, is what must match the data.
    return std::tuple_cat(
        BaseRecord::Fields(),
        std::make_tuple(Field("questId", &QuestRecord::questId), Field("displayName", &QuestRecord::displayName),
                        Field("questType", &QuestRecord::questType), Field("questName", &QuestRecord::questName),
                        Field("description", &QuestRecord::description), Field("minLevel", &QuestRecord::minLevel),
                        Field("maxLevel", &QuestRecord::maxLevel), Field("duration", &QuestRecord::duration),
                        Field("goalReports", &QuestRecord::goalReports), Field("rewards", &QuestRecord::rewards),
                        Field("questSprite", &QuestRecord::questSprite)));
  }

  std::string questId{};
  std::string displayName{};
  Marivel::Data::TableDatabase::Records::QuestType questType =
      Marivel::Data::TableDatabase::Records::QuestType::Regular;
  std::string questName{};
  std::string description{};
  int minLevel = 0;
  int maxLevel = 0;
  float duration = 0.0f;
  int goalReports = 0;
  // Starts as JSON null, not as an empty array, so is_array() is false until a row supplies a
  // list.
  Common::Serialization::Json rewards{};
  std::string questSprite{};
};

} // namespace Marivel::Data::TableDatabase::Records
