/*
 * Joins the quest definitions with the player's progress records to decide which quests are
 * active, count reports and claim rewards. Reports come in by counter name, quest id or pointer;
 * the first two forms search the active quests and pass the result to the pointer form. Nothing is
 * active until UpdateActiveQuests has been called, so earlier reports by name or id are dropped. A
 * claim marks records locally before the backend answers and takes the marks back on failure.
 */
#include "progression/quests/QuestsManager.h"

#include "engine/core/Debug.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/QuestsEventsHandler.h"

#include <algorithm>

namespace Marivel {

using Data::TableDatabase::Records::QuestType;

// The handler is built before progress is initialised, which works because its constructor only
// stores the reference and adds listeners.
QuestsManager::QuestsManager(std::shared_ptr<IQuestsBackend> questsBackend)
    : backend(std::move(questsBackend)), eventsHandler(std::make_unique<QuestsEventsHandler>(*this)) {}

QuestsManager::~QuestsManager() { Dispose(); }

void QuestsManager::Dispose() {
  if (eventsHandler != nullptr) {
    // Removes the listeners while the manager's members still exist, so no event reaches a
    // half-destroyed manager.
    eventsHandler->Dispose();
    eventsHandler.reset();
  }
}

void QuestsManager::SetQuestsProgressData(std::shared_ptr<QuestsProgressData> record) {
  // A null record becomes an empty one, so progress is never null and the other methods use it
  // unchecked. Listeners of the previous record's event are not carried over.
  progress = record != nullptr ? std::move(record) : std::make_shared<QuestsProgressData>();
  engine::Debug::LogWarning("QuestsProgressData: " + progress->ToString());
}

void QuestsManager::UpdateActiveQuests() { activeQuestsInstalled = true; }

bool QuestsManager::IsActive(const QuestModel& quest) const {
  if (!quest.IsValid()) {
    return false;
  }
  const auto record = RequestQuestProgressData(quest.QuestId);
  // A quest that is done but not rewarded stays active, so that it can still be claimed.
  if (record != nullptr && record->Rewarded) {
    return false;
  }
  if (quest.QuestType == QuestType::Daily) {
    const auto& visible = progress->VisibleDailyQuestsIds;
    // A daily also has to be in the current offer; while no offer exists, every daily is inactive.
    return visible.has_value() && std::find(visible->begin(), visible->end(), quest.Id) != visible->end();
  }
  return true;
}

std::vector<QuestsManager::QuestPtr> QuestsManager::RequestActiveQuests() const {
  std::vector<QuestPtr> active;
  if (!activeQuestsInstalled) {
    return active;
  }
  for (const auto& quest : QuestsDatabase::Quests()) {
    if (quest != nullptr && IsActive(*quest)) {
      active.push_back(quest);
    }
  }
  return active;
}

int QuestsManager::GetAmountOfCompletedQuestsOfType(Data::TableDatabase::Records::QuestType type) const {
  int count = 0;
  // This list holds no null entries, so the quests are used unchecked.
  for (const auto& quest : RequestActiveQuests()) {
    if (quest->QuestType != type) {
      continue;
    }
    const auto record = RequestQuestProgressData(quest->QuestId);
    if (record != nullptr && record->Done) {
      ++count;
    }
  }
  return count;
}

QuestsManager::QuestPtr QuestsManager::FirstActive(const std::function<bool(const QuestModel&)>& match) const {
  if (!activeQuestsInstalled) {
    return nullptr;
  }
  for (const auto& quest : QuestsDatabase::Quests()) {
    // The caller's match runs before IsActive, so the validity check and the record search are
    // done only for candidates.
    if (quest != nullptr && match(*quest) && IsActive(*quest)) {
      return quest;
    }
  }
  return nullptr;
}

// Compares ids exactly, letter case included, and returns null for a quest that has had no report
// yet.
QuestsManager::RecordPtr QuestsManager::RequestQuestProgressData(const std::string& questId) const {
  for (const auto& record : progress->QuestsProgress) {
    if (record != nullptr && record->QuestId == questId) {
      return record;
    }
  }
  return nullptr;
}

void QuestsManager::ReportProgress(QuestsNames questName, int amount) {
  // When several active quests share a counter name, only the first in database order gets the
  // report.
  const auto quest = FirstActive([questName](const QuestModel& q) { return q.QuestName == questName; });
  engine::Debug::LogWarning("targetQuest: " + (quest != nullptr ? quest->ToString() : std::string()));
  ReportProgress(quest, amount);
}

void QuestsManager::ReportProgress(const std::string& questId, int amount) {
  ReportProgress(FirstActive([&questId](const QuestModel& q) { return q.QuestId == questId; }), amount);
}

// Does not test whether the quest is active; the other two overloads have done that before
// calling.
void QuestsManager::ReportProgress(const QuestPtr& quest, int amount) {
  if (quest == nullptr) {
    return;
  }
  if (const auto record = RequestQuestProgressData(quest->QuestId)) {
    // A finished record is frozen, so its count stays where it was when the goal was reached.
    if (record->Done) {
      return;
    }
    record->ReportsCount += amount;
    if (record->ReportsCount >= record->GoalReports) {
      record->Done = true;
    }
    return;
  }
  // The first report creates the record and may finish the quest at once: amount 1 against goal 1
  // is stored as done, against goal 5 as count 1 and open.
  progress->AddNewQuestProgress(*quest, amount, amount >= quest->GoalReports, false);
}

void QuestsManager::ReportReward(QuestsNames questName, const std::function<void()>& onComplete) {
  ReportReward(FirstActive([questName](const QuestModel& q) { return q.QuestName == questName; }), onComplete);
}

void QuestsManager::ReportReward(const std::string& questId, const std::function<void()>& onComplete) {
  ReportReward(FirstActive([&questId](const QuestModel& q) { return q.QuestId == questId; }), onComplete);
}

void QuestsManager::ReportReward(const QuestPtr& quest, const std::function<void()>& onComplete) {
  if (quest == nullptr) {
    return;
  }
  const auto record = RequestQuestProgressData(quest->QuestId);
  // Without a record there is nothing to mark, and one already rewarded is not marked again. In
  // both cases onComplete does not run, so callers can take it as proof that this call set the
  // flag.
  if (record == nullptr || record->Rewarded) {
    return;
  }
  record->Rewarded = true;
  if (onComplete) {
    onComplete();
  }
}

void QuestsManager::CompleteQuest(int id, std::function<void()> callback) { CompleteQuests({id}, std::move(callback)); }

void QuestsManager::CompleteQuests(const std::vector<int>& ids, std::function<void()> callback,
                                   std::function<void()> onFailure) {
  // The records this call marked, so a failure can give exactly those back.
  auto marked = std::make_shared<std::vector<RecordPtr>>();
  for (const int id : ids) {
    const auto quest = QuestsDatabase::GetQuestById(id);
    if (quest == nullptr) {
      engine::Debug::LogWarning("QuestsManager.CompleteQuests: no quest with id " + std::to_string(id));
      continue;
    }
    const auto target = FirstActive([name = quest->QuestName](const QuestModel& q) { return q.QuestName == name; });
    // The callback runs inside ReportReward, before the captured locals go out of scope. Only
    // newly marked records are collected, so undoing a failure leaves rewards from earlier claims
    // alone.
    ReportReward(target, [&] { marked->push_back(RequestQuestProgressData(target->QuestId)); });
  }
  if (backend == nullptr) {
    engine::Debug::LogError("QuestsManager.CompleteQuests: no backend; the quests stay claimable");
    // Without a backend the claim ends as a failed call would: marks removed, then onFailure.
    for (const auto& record : *marked) {
      record->Rewarded = false;
    }
    if (onFailure) {
      onFailure();
    }
    return;
  }
  // The callbacks capture shared pointers instead of this, so they do not depend on the manager
  // still existing when the answer arrives.
  const auto questsBackend = backend;
  backend->CompleteQuests(
      ids,
      [questsBackend, callback = std::move(callback)] {
        // Both refreshes are requested before the caller's callback runs.
        questsBackend->RefreshInventoryAndCurrencies();
        questsBackend->RefreshPlayerExperience();
        if (callback) {
          callback();
        }
      },
      [marked, onFailure = std::move(onFailure)](const std::string& error) {
        engine::Debug::LogError("QuestsManager.CompleteQuests failed, the quests stay claimable: " + error);
        // Works on the record objects themselves, so it reaches those marked by this call even if
        // the manager has since been given another progress record.
        for (const auto& record : *marked) {
          record->Rewarded = false;
        }
        if (onFailure) {
          onFailure();
        }
      });
}

void QuestsManager::ResetDailyQuests() { progress->ResetDailyQuests(); }

std::vector<QuestsManager::RecordPtr> QuestsManager::GetDailyQuests() const {
  std::vector<RecordPtr> daily;
  // Starts from the records rather than the active quests, so rewarded dailies and those outside
  // the current offer are included, while dailies without a report are not.
  for (const auto& record : progress->QuestsProgress) {
    if (record == nullptr) {
      continue;
    }
    const auto& quests = QuestsDatabase::Quests();
    const auto quest = std::find_if(quests.begin(), quests.end(),
                                    [&](const QuestPtr& q) { return q != nullptr && q->QuestId == record->QuestId; });
    if (quest != quests.end() && (*quest)->QuestType == QuestType::Daily) {
      daily.push_back(record);
    }
  }
  return daily;
}

} // namespace Marivel
