/*
 * Reports a completed quest under one of two event types, chosen from the quest's own type while
 * the base class is being constructed.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/tables/QuestType.h"

#include <string>

namespace Marivel::Analytics {

// A quest's reward was claimed: DailyQuestCompleted for dailies, else
// GenericQuestCompleted.
class QuestCompletedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  using QuestType = Data::TableDatabase::Records::QuestType;

  // A Daily quest is sent as DailyQuestCompleted and any other type as GenericQuestCompleted;
  // quest_type still carries the exact member name, so the generic ones can be told apart.
  QuestCompletedAnalyticsEvent(const std::string& questId, const std::string& questName, QuestType questType)
      : BaseAnalyticsEvent(questType == QuestType::Daily ? AnalyticsEventType::DailyQuestCompleted
                                                         : AnalyticsEventType::GenericQuestCompleted,
                           Json{{"quest_id", questId},
                                {"quest_name", questName},
                                {"quest_type", std::string(Common::EnumName(questType))}}) {}
};

} // namespace Marivel::Analytics
