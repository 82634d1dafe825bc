/*
 * Keeps the quest definitions in one process-wide list and answers lookups by linear search.
 * SetQuests has to run first, since before it every lookup finds nothing. Single lookups return
 * the first match in list order, or null, and skip null entries.
 */
#include "progression/quests/QuestsDatabase.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/extensions/StringExtensions.h"

namespace Marivel {

namespace {

std::vector<QuestsDatabase::QuestPtr>& Stored() {
  static std::vector<QuestsDatabase::QuestPtr> quests;
  // A static local, so the reset callback is registered once, on the first access to the list.
  static const bool registered = engine::StaticResets::Register("QuestsDatabase", [] { quests.clear(); });
  (void)registered;
  return quests;
}

template <typename Match>
QuestsDatabase::QuestPtr First(Match&& match) {
  for (const auto& quest : Stored()) {
    if (quest != nullptr && match(*quest)) {
      return quest;
    }
  }
  return nullptr;
}

} // namespace

const std::vector<QuestsDatabase::QuestPtr>& QuestsDatabase::Quests() { return Stored(); }

void QuestsDatabase::SetQuests(std::vector<QuestPtr> quests) {
  // Replaces the whole list; quests that callers still hold stay alive through their shared
  // pointers but are no longer found here.
  Stored() = std::move(quests);
  for (const auto& quest : Stored()) {
    if (quest != nullptr) {
      engine::Debug::Log(quest->ToString());
    }
  }
}

QuestsDatabase::QuestPtr QuestsDatabase::GetQuestById(int id) {
  return First([id](const QuestModel& quest) { return quest.Id == id; });
}

QuestsDatabase::QuestPtr QuestsDatabase::GetQuestByQuestId(std::string_view questId) {
  return First(
      [questId](const QuestModel& quest) { return StringExtensions::EqualsIgnoreCase(quest.QuestId, questId); });
}

QuestsDatabase::QuestPtr QuestsDatabase::GetQuestByName(QuestsNames questName) {
  return First([questName](const QuestModel& quest) { return quest.QuestName == questName; });
}

std::vector<QuestsDatabase::QuestPtr>
QuestsDatabase::GetQuestsOfType(Data::TableDatabase::Records::QuestType questType) {
  // Keeps list order, and is empty when no quest has the type.
  std::vector<QuestPtr> result;
  for (const auto& quest : Stored()) {
    if (quest != nullptr && quest->QuestType == questType) {
      result.push_back(quest);
    }
  }
  return result;
}

} // namespace Marivel
