/*
 * Maintains the saved progress records and the list of dailies on offer. Records are appended on a
 * quest's first report and reset in place, never removed here. The goal of the all-dailies quest
 * is derived from the offer, so FindQuestsForMainDailyQuest has to run after the definitions are
 * loaded, and again whenever they are replaced.
 */
#include "progression/quests/QuestsProgressData.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "progression/quests/QuestsDatabase.h"

namespace Marivel {

using Data::TableDatabase::Records::QuestType;

void QuestsProgressData::AddNewQuestProgress(const QuestModel& quest, int reportsCount, bool done, bool rewarded) {
  auto record = std::make_shared<QuestProgressData>(quest.QuestId, quest.GoalReports, reportsCount, done, rewarded);
  // Stored before the event fires, so a listener already finds the record in the list. Duplicates
  // are not checked; the caller looks for an existing record first.
  QuestsProgress.push_back(record);
  OnNewQuestProgressAddedEvent.Invoke(record);
}

void QuestsProgressData::ResetQuestProgress(QuestProgressData& record) {
  // The id and the goal are kept, so the record can count again at once.
  record.Done = false;
  record.Rewarded = false;
  record.ReportsCount = 0;
}

void QuestsProgressData::ResetDailyQuests() {
  for (const auto& record : QuestsProgress) {
    if (record == nullptr) {
      continue;
    }
    const auto quest = QuestsDatabase::GetQuestByQuestId(record->QuestId);
    if (quest == nullptr) {
      engine::Debug::LogWarning("QuestsProgressData: progress of unknown quest " + record->QuestId + " kept as it is");
      continue;
    }
    if (quest->QuestType == QuestType::Daily) {
      ResetQuestProgress(*record);
    }
  }
}

void QuestsProgressData::FindQuestsForMainDailyQuest(bool refresh) {
  const auto main = QuestsDatabase::GetQuestByName(QuestsNames::DailyFinishAllDaily);
  if (main == nullptr) {
    engine::Debug::LogWarning("QuestsProgressData: no DailyFinishAllDaily quest; dailies are offered without it");
  }
  // A record that was never renewed has no offer to read; it gets its first one now, so the
  // dailies do not stay hidden until the backend allows the next renewal.
  if (!refresh && !VisibleDailyQuestsIds.has_value()) {
    engine::Debug::LogWarning("QuestsProgressData: no daily quests offered yet; making the first offer");
    refresh = true;
  }
  if (refresh) {
    std::vector<int> visible;
    for (const auto& quest : QuestsDatabase::GetQuestsOfType(QuestType::Daily)) {
      // Comparing pointers is enough, because both come from the same database list. The main
      // quest is left out here and appended below, which puts it last.
      if (quest != main && quest->IsValid()) {
        visible.push_back(quest->Id);
      }
    }
    if (main != nullptr) {
      visible.push_back(main->Id);
    }
    VisibleDailyQuestsIds = std::move(visible);
  }
  if (main == nullptr) {
    return;
  }
  // The main quest is one of the offered ids and must not count itself: five ids give a goal of 4.
  // An empty saved list would give -1, which the next line raises to 0.
  const int others = VisibleDailyQuestsIds.has_value() ? static_cast<int>(VisibleDailyQuestsIds->size()) - 1 : 0;
  const int goal = others < 0 ? 0 : others;
  // Changes the shared definition, so a record created later starts with this goal.
  main->SetGoalReports(goal);
  for (const auto& record : QuestsProgress) {
    if (record != nullptr && record->QuestId == main->QuestId) {
      // An existing record has its own copy of the goal and needs the same update.
      record->SetGoalReports(goal);
      break;
    }
  }
}

std::string QuestsProgressData::ToString() const {
  return "QuestsProgress: " + Common::Extensions::CollectionExtensions::ToStringWithSeparator(QuestsProgress, " ");
}

} // namespace Marivel
